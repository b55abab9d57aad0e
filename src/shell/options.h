#pragma once
// Command-line options, acted on from left to right.

#include <string_view>

#include "macros/macro_table.h"

// Handles the options in order; on return both arrays exist. Ends the program
// itself after the usage text and after an allocation failure.
void process_options(int count, const char* const* arguments, MacroTable& table);

// Writes the usage text for the program path.
void show_usage(std::string_view program_path);
