#pragma once
#include "macros/macro_table.h"

// The calculator's main loop: redraw, read one entry line, push a number or run
// a command; returns after a line that the command table says ends it (q).
void command_loop(MacroTable& table);
