#pragma once
// Console line input with echo: the user types a line, Backspace erases, Enter
// ends it. Used by the file-name prompts and the amortization screen.

#include <cstddef>
#include <optional>
#include <string>

// Reads a line and gives its first word (leading blanks skipped, ended by a
// blank), at most max_length characters of it.
std::string read_console_word(std::size_t max_length);

// Reads lines until one is not blank and gives the number at its start, or
// nothing when that line does not begin with one; the rest of the line is
// dropped.
std::optional<double> read_console_number();
