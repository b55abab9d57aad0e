#pragma once
// File names at the loan screen's prompts, read straight from the keyboard (a
// playing macro never answers them).

#include <string>

// One word typed on a line ended by Enter (blank lines passed over); the rest
// of the line is dropped.
std::string read_amort_word();
