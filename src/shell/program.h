#pragma once
// The program: options, the command loop, the save question at quit.
// The console backend must be installed before it runs.

#include "console/end_of_run.h"
#include "macros/macro_table.h"
#include "shell/options_list.h"

// Runs the whole program with the one macro table; gives how the run ended,
// also when the keyboard ended it.
EndOfRun run_program(const CommandLine& command_line, MacroTable& table);

// Runs the program, then lets the keyboard finish (the terminal restored, the
// final text printed); gives the exit code.
int run_to_end(const CommandLine& command_line, MacroTable& table);

// The same, the command line read from arguments as main is given them (the
// whole-program tests start the program so).
EndOfRun run_program(int count, const char* const* arguments, MacroTable& table);
int run_to_end(int count, const char* const* arguments, MacroTable& table);
