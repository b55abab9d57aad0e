#pragma once
#include <string_view>

// --help and --version: each writes its text; true then, and the run is to
// end. False for any other argument.
bool run_long_option(std::string_view argument, std::string_view program_path);
