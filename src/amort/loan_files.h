#pragma once
// The keys F9, F10 and alt-F10 of the loan screen: reading and writing the
// loan data file and writing the amortization table. Each does its own
// prompting below the figures; files are replaced whole, never half-written.

#include <optional>
#include <string>
#include <string_view>

#include "amort/loan.h"

inline constexpr std::size_t kLongestFileName = 49;

// Writes the prompt and reads a file name; asks before an existing file is
// replaced. Gives the name to write, or nothing (declined, or a name longer
// than kLongestFileName, which is reported). Nothing is created yet: the
// caller writes the whole file at once.
std::optional<std::string> ask_output_file(std::string_view prompt);

bool write_amortization_table(const Loan& loan);
bool write_loan_data(const Loan& loan);
bool read_loan_data(Loan& loan);
