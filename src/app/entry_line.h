#pragma once
// The entry line editor of the command loop, and what a finished line holds.

#include <string>
#include <string_view>

#include "core/number_entry.h"
#include "macros/macro_table.h"

// What the command loop keeps from one pass to the next.
struct CommandLoopState {
  // The text of the last line as the loop left it: a pass that takes a
  // pending macro key runs it again as a command.
  std::string entry_line;
  KeyCode pending_macro_key = 0;
  // Set after every key: true if it was '}' or a macro was playing.
  bool last_key_from_macro = false;
  // This pass drew nothing, as nobody would see it (app/unseen_frame.h);
  // its line is not echoed either.
  bool screen_unseen = false;
  // The keyboard's input ended before a line: the loop ends.
  bool input_ended = false;
  // A macro played as a function: no key is read once its play has ended; a
  // line that it leaves unfinished is ended as by Enter, an empty one dropped.
  bool play_ends_line = false;
};

// How the editor finished a line.
struct LineEnd {
  enum class Kind : unsigned char {
    kTyped,       // by Enter, or by an immediate key, the line's last character
    kDropped,     // by ESC or when a macro stops mid-line: the line is empty and does nothing
    kMacroKey,    // by an extended key pressed at the keyboard: the line is empty
    kInputEnded,  // before its first key, by the end of the input: no key will come
  };
  Kind kind = Kind::kTyped;
  KeyCode macro_key = 0;  // kMacroKey: the key's code
};

// True unless a macro plays fast: nothing is drawn or echoed during fast play.
bool redraw_allowed(MacroTable& table);

// Reads one entry line into state.entry_line.
LineEnd read_entry_line(CommandLoopState& state, MacroTable& table);

// What a typed line holds, read by the one scanner of entry lines as the
// number format now wants it read (SI prefixes in eng). An empty line, which
// only Enter finishes, is the word that the command table gives an empty
// Enter. The views in the result point into line, or into the table.
EntryScan scan_typed_line(std::string_view line);

// The letters after a prefix that a line does not read (core/number_entry.h),
// which the command loop refuses aloud rather than drop: empty when there are
// none, and when they are one letter that is a command word (1kd pushes 1k
// and runs d).
std::string_view unread_letters(const EntryScan& scan);
