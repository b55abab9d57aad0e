#pragma once
#include "app/entry_line.h"
#include "macros/macro_table.h"

// How the loop ended: by a line that the command table says ends it (q), or
// because the keyboard's input ended before a line.
enum class LoopEnd { kQuit, kInputEnded };

// The calculator's main loop: redraw, read one entry line, push a number or run
// a command, until a line ends it or the input does.
LoopEnd command_loop(MacroTable& table);

// One pass of the loop: the step or line of undo marked, the screen drawn
// unless a macro plays fast, then one entry line read and run, or the call
// that the last line named started. True when the line ends the loop (q, or
// the input ended). A macro run as a function (app/sweep_run.h) is played by
// these passes too.
bool command_loop_pass(CommandLoopState& state, MacroTable& table);
