#pragma once
// The four solvers: each finds one figure of the loan from the others, or the
// reason why it cannot. They neither change the loan nor touch the screen;
// loan_solver_dialogs stores their answers and shows their refusals.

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
// Normal mode: the yearly rate; APR mode: the rate of the loan less closing costs
// (for figures that agree and have no closing costs, their own rate).
Solution rate_solution(const Loan& loan, RateMode mode);
