#pragma once
// Console line input with echo: the user types a line, Backspace erases, Enter
// ends it. Used by the file-name prompts and the amortization screen.

#include <cstddef>
#include <string>

// Reads keys until Enter, echoing them at the cursor, and gives the line (at
// most 79 characters; extended keys are not text).
std::string read_console_line();

// Reads a line and gives its first word (leading blanks skipped, ended by a
// blank), at most max_length characters of it.
std::string read_console_word(std::size_t max_length);
