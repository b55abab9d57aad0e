#pragma once
// The program: options, the command loop, the save question at quit.
// The console backend must be installed before it runs.

#include "console/end_of_run.h"
#include "macros/macro_table.h"

// Runs the whole program with the one macro table; gives how the run ended,
// also when the keyboard ended it.
EndOfRun run_program(int count, const char* const* arguments, MacroTable& table);

// Runs the program, then lets the keyboard finish (the terminal restored, the
// final text printed); gives the exit code.
int run_to_end(int count, const char* const* arguments, MacroTable& table);
