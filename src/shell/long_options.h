#pragma once
#include <optional>
#include <string_view>

// --help and --version: each writes its text; true then, and the run is to
// end. False for any other argument.
bool run_long_option(std::string_view argument, std::string_view program_path);

// The first argument that is written as a long option, "--" and a word, and
// is none of --help, --version and --session[=FILE] (--session= with no file
// is none); empty when all are known. The short options and "--" alone keep
// their classic meaning.
std::optional<std::string_view> first_unknown_long_option(int count, const char* const* arguments);

// "unknown option --word" and the usage text on standard error (for
// --session= what it lacks), before the terminal is taken; the exit status to
// end with, 2.
int refuse_unknown_option(std::string_view option, std::string_view program_path);
