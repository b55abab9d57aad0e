#pragma once
// The four solvers: each finds one figure of the loan from the others. A
// solver either stores its figure (and makes the figures consistent) or
// refuses with a message and changes nothing.

#include <string_view>

#include "amort/loan.h"

// The words of the refusals.
inline constexpr std::string_view kRateTooSmall = "I is too small";
inline constexpr std::string_view kTermRefused =
    "I is too small or too big OR Loan Amount too small OR Payment is too big";
inline constexpr std::string_view kPeriodsAreZero = "Periods per year is zero";
inline constexpr std::string_view kTermNotPositive = "Term must be above zero";
inline constexpr std::string_view kPaymentIsZero = "Payment is zero";
inline constexpr std::string_view kNoInterestToFind =
    "Loan Amount equals the total of the Payments: no interest to find";
inline constexpr std::string_view kNoAprToFind =
    "Loan Amount less closing costs equals the total of the Payments: no APR to find";
inline constexpr std::string_view kTooManyPaymentsForInterest = "Too many payments to find the interest";
inline constexpr std::string_view kTooManyPaymentsForApr = "Too many payments to find the APR";
inline constexpr std::string_view kNoResult = "No result for these figures";

inline constexpr int kRateStepLimit = 1000;

// A solver's answer before it is stored: the value, or why there is none.
struct Solution {
  double value = 0;
  std::string_view refusal;         // empty when value holds the answer
  bool step_limit_reached = false;  // the rate iteration ran all its steps
  bool refused() const { return !refusal.empty(); }
};

enum class RateMode { normal, apr };

Solution payment_solution(const Loan& loan);
Solution principal_solution(const Loan& loan);
Solution term_solution(const Loan& loan);
// Normal mode: the yearly rate; APR mode: the rate of the loan less closing costs.
Solution rate_solution(const Loan& loan, RateMode mode);

// The solvers of the screen. False when the solver refused (after its message).
bool solve_payment(Loan& loan);
bool solve_principal(Loan& loan);
bool solve_term(Loan& loan);
// In APR mode only YearlyRateAPR is written and Inconsistent is left alone.
bool solve_rate(Loan& loan, RateMode mode);

// A line break, the message, a line break and a request to hit a key; waits
// for one key.
void report_loan_error(std::string_view message);
