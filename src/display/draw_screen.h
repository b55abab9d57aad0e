#pragma once
#include "macros/macro_table.h"

// Clears the screen and draws the calculator screen: status line, macro-file
// line, memory view, stack view and, while recording, the recording line.
// Long views write only the lines that stay on the screen.
void draw_screen(const MacroTable& table);
// The same screen with every line of the views written, as the reference
// that draw_screen must match cell for cell.
void draw_screen_in_full(const MacroTable& table);
