#pragma once
// The calculator screen: status line, macro-file line, memory view, stack view
// and, while recording, the recording line.

#include <string>
#include <string_view>

#include "core/calc_values.h"
#include "core/display_settings.h"

// What the calculator screen tells of the macros.
struct MacroLines {
  bool file_line = false;  // a file line, shown while any macro is held
  std::string_view file_name;
  bool slow_play = false;  // the file line says "slow", else "fast"
  bool recording = false;
  std::string recording_key_name;
};

// Clears the screen and draws it: a drawing of what it is given, which it
// does not change. Long views write only the lines that stay on the screen.
void draw_screen(const MacroLines& macros, const CalcValues& values, const DisplaySettings& settings);
// The same screen with every line of the views written, as the reference
// that draw_screen must match cell for cell.
void draw_screen_in_full(const MacroLines& macros, const CalcValues& values, const DisplaySettings& settings);
