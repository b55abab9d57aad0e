#pragma once
// What the program offers beyond the classic command line: the texts of
// --help and --version, and the refusal of a long option that is none of
// --help, --version and --session[=FILE].

#include <string>
#include <string_view>

// The classic usage text, then the words beyond the classic set (the rows of
// the command table marked as additions, in their places) and the long
// options.
std::string help_text(std::string_view program_path);

// "pelmora" and the version, one line.
std::string_view version_text();

// "unknown option --word" and the usage text on standard error (for
// --session= what it lacks), before the terminal is taken; the exit status to
// end with, 2.
int refuse_unknown_option(std::string_view option, std::string_view program_path);
