#pragma once
#include "macros/macro_table.h"

// Clears the screen and draws the calculator screen: status line, macro-file
// line, memory view, stack view and, while recording, the recording line.
void draw_screen(const MacroTable& table);
