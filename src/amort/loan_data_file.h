#pragma once
// The loan data file: eight keyed lines, one per figure, in a fixed order.

#include <string>
#include <string_view>

#include "amort/loan.h"

// The whole file: each line is the key filled to 20 characters and the value
// in 6-digit general notation right-aligned in 15, 35 characters in all.
std::string loan_data_text(const Loan& loan);

// Reads the figures by position: a key word (never compared with the field's
// name) and a number, eight times. Reading stops at the first value that is
// missing or is not a finite decimal number; that field and the later ones
// keep their values. Gives how many figures were read. Inconsistent is untouched.
int read_loan_figures(std::string_view text, Loan& loan);
