#pragma once
// A number typed at the console line input (the amortization screen's prompts).

#include <optional>

// Reads lines until one is not blank and gives the number at its start, or
// nothing when that line does not begin with one; the rest of the line is
// dropped.
std::optional<double> read_console_number();
