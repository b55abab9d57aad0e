#pragma once
// The amortization table file: one tab-separated line per payment.

#include <functional>
#include <string>
#include <string_view>

#include "amort/loan.h"

// Longer tables are refused: they would take minutes and hundreds of megabytes.
inline constexpr long long kMostTableLines = 1000000;

// Whole years times payments per year, both cut toward zero: a fractional
// part of the term is left out. Never negative; may exceed kMostTableLines.
long long amortization_line_count(const Loan& loan);

// Line i: i, years from the first payment, principal and interest paid with
// payment i, the balance and the cumulative interest before it. The lines go
// to put one at a time, each with its line end, as they are computed; false
// as soon as put gives false. Call only with a line count of at most
// kMostTableLines.
bool put_amortization_lines(const Loan& loan, const std::function<bool(std::string_view)>& put);

// The whole table as one text.
std::string amortization_table_text(const Loan& loan);
