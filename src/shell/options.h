#pragma once
// Command-line options, acted on from left to right.

#include <string>
#include <string_view>

#include "macros/macro_table.h"

enum class StartDecision {
  kRun,  // both arrays exist
  kEnd,  // the run ends here, its text kept readable
};

// Handles the options in order. The run ends after the usage text, --help,
// --version and an allocation failure.
StartDecision process_options(int count, const char* const* arguments, MacroTable& table);

// Writes the usage text for the program path.
void show_usage(std::string_view program_path);
// The usage text itself, every line ended.
std::string usage_text(std::string_view program_path);
