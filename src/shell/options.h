#pragma once
// Command-line options, acted on from left to right.

#include "macros/macro_table.h"
#include "shell/options_list.h"

enum class StartDecision {
  kRun,  // both arrays exist
  kEnd,  // the run ends here, its text kept readable
};

// Acts on the options in order. The run ends after the usage text, --help,
// --version and an allocation failure.
StartDecision process_options(const CommandLine& command_line, MacroTable& table);
