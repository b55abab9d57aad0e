#pragma once
// The entry line editor of the command loop.

#include <string>

#include "core/immediate_keys.h"
#include "macros/macro_table.h"

// What the command loop keeps from one pass to the next.
struct CommandLoopState {
  std::string entry_line;
  KeyCode pending_macro_key = 0;
  // Set after every key: true if it was '}' or a macro was playing.
  bool last_key_from_macro = false;
  // This pass drew nothing, as nobody would see it (app/unseen_frame.h);
  // its line is not echoed either.
  bool screen_unseen = false;
};

// The longest entry line; keys beyond it are ignored.
inline constexpr std::size_t kMaxEntryLine = 79;

// True unless a macro plays fast: nothing is drawn or echoed during fast play.
bool redraw_allowed(MacroTable& table);

// Reads one entry line into state.entry_line and gives 0, or gives the code of
// an extended key pressed at the keyboard with the line left empty.
KeyCode read_entry_line(CommandLoopState& state, MacroTable& table);
