#pragma once
#include <string_view>

// --help and --version: each writes its text and ends the program. False for
// any other argument.
bool run_long_option(std::string_view argument, std::string_view program_path);
