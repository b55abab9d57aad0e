#pragma once
// The calculator screen: status line, macro-file line, memory view, stack view
// and, while recording, the recording line.

#include <string>
#include <string_view>

// What the calculator screen tells of the macros.
struct MacroLines {
  bool file_line = false;  // a file line, shown while any macro is held
  std::string_view file_name;
  bool recording = false;
  std::string recording_key_name;
};

// Clears the screen and draws it. Long views write only the lines that stay
// on the screen.
void draw_screen(const MacroLines& macros);
// The same screen with every line of the views written, as the reference
// that draw_screen must match cell for cell.
void draw_screen_in_full(const MacroLines& macros);
