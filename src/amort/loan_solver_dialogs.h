#pragma once
// The solvers as the loan screen runs them: a solver either stores its figure
// (and makes the figures consistent) or shows its refusal, waits for a key and
// changes nothing.

#include <string_view>

#include "amort/loan.h"
#include "amort/loan_solvers.h"

// False when the solver refused (after its message).
bool solve_payment(Loan& loan);
bool solve_principal(Loan& loan);
bool solve_term(Loan& loan);
// In APR mode only YearlyRateAPR is written and Inconsistent is left alone.
// When the iteration ran all its steps, a caution waits for a key and clears
// the screen before the figure is stored.
bool solve_rate(Loan& loan, RateMode mode);

// A line break, the message, a line break and a request to hit a key; waits
// for one key.
void report_loan_error(std::string_view message);
