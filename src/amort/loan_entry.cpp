/*
 * Applies one keyed figure to a copy of the loan, turning percentages and monthly payments into
 * their stored form. The copy replaces the loan only when every figure is still finite. After R
 * and N, the normal rate solver runs.
 */
#include "amort/loan_entry.h"

#include <cmath>

#include "amort/loan_solver_dialogs.h"

namespace {

// Payments per year of this size or less leave the payment alone instead of
// rescaling it by a huge factor.
constexpr double kSmallestPeriodsForRescale = 1e-5;

void set_field(Loan& loan, double& field, double value) {
  // Only a real change marks the figures inconsistent, so typing the same value again keeps a
  // solved loan consistent.
  if (value != field) loan.Inconsistent = true;
  field = value;
}

bool all_finite(const Loan& l) {
  for (double v : {l.Nyears, l.PeriodsPerYear, l.YearlyRate, l.YearlyRateAPR, l.InitialPrincipal, l.Payment,
                   l.PrepaidClosingCosts, l.ClosingCostsPoints}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

bool is_entry_key(int key) {
  switch (key) {
    case 'P':
    case 'I':
    case 'T':
    case 'Y':
    case 'L':
    case 'R':
    case 'N': return true;
    default: return false;
  }
}

std::optional<Loan> loan_after_entry(const Loan& loan, int key, double v) {
  Loan next = loan;
  switch (key) {
    // The payment is typed per month and stored per period: 1,000 a month at 26 periods a year is
    // stored as 461.54.
    case 'P': set_field(next, next.Payment, v * 12 / next.PeriodsPerYear); break;
    case 'I': set_field(next, next.YearlyRate, v / 100); break;
    case 'T': set_field(next, next.Nyears, v); break;
    case 'Y':
      // The monthly payment stays what it was.
      if (std::fabs(v) > kSmallestPeriodsForRescale) next.Payment = next.Payment * next.PeriodsPerYear / v;
      set_field(next, next.PeriodsPerYear, v);
      break;
    case 'L': set_field(next, next.InitialPrincipal, v); break;
    case 'R': set_field(next, next.PrepaidClosingCosts, v); break;
    case 'N': set_field(next, next.ClosingCostsPoints, v / 100); break;
    default: return next;
  }
  if (!all_finite(next)) return std::nullopt;
  return next;
}

void enter_loan_value(Loan& loan, int key, double v) {
  std::optional<Loan> next = loan_after_entry(loan, key, v);
  if (!next) {
    report_loan_error(kNumberOutOfRange);
    return;
  }
  loan = *next;
  if (key == 'R' || key == 'N') solve_rate(loan, RateMode::normal);
}
