#pragma once
// The program: options, the command loop, the save question at quit.
// The console backend must be installed before it runs.

#include "macros/macro_table.h"

// Runs the whole program with the one macro table; gives the exit code.
int run_program(int count, const char* const* arguments, MacroTable& table);
