#pragma once
#include "macros/macro_table.h"

// How the loop ended: by a line that the command table says ends it (q), or
// because the keyboard's input ended before a line.
enum class LoopEnd { kQuit, kInputEnded };

// The calculator's main loop: redraw, read one entry line, push a number or run
// a command, until a line ends it or the input does.
LoopEnd command_loop(MacroTable& table);
