#pragma once
// Keys and numbers of the loan screen, read straight from the keyboard (a
// playing macro never answers them).

#include <optional>
#include <string>

// A number typed on a line ended by Enter. Blank lines are passed over; a line
// that does not start with a number gives nothing, and so does the rest of
// every line after the number (it is dropped, not kept for the next prompt).
std::optional<double> read_amort_number();

// One word typed on a line ended by Enter (blank lines passed over); the rest
// of the line is dropped.
std::string read_amort_word();
