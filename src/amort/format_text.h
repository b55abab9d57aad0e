#pragma once
// printf-style text for the places where a pattern is the output format: the
// value columns of the loan screen and the lines of the loan files.

#include <string>

std::string format_text(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// A value in 6-digit general notation ("%g"), the number notation of both loan files.
std::string general_text(double value);
