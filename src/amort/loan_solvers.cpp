#include "amort/loan_solvers.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "amort/annuity.h"
#include "amort/format_text.h"

namespace {

// Rates per period below this are taken as no interest at all.
constexpr double kSmallestRate = 1e-20;
constexpr double kConvergence = 1e-12;
constexpr int kMostCoveringSteps = 16;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How closely a·r is known: the figures it comes from were typed or solved,
// and each step rounded them, a few units of their last digit in all; this
// allows for sixteen.
constexpr double kRoundingOfFigures = 16 * DBL_EPSILON;

Solution refuse(std::string_view why) { return Solution{0, why, false}; }

Solution finite_or_refused(double value) {
  if (!std::isfinite(value)) return refuse(kNoResult);
  return Solution{value, {}, false};
}

// At a positive rate the payments add up to more than the loan. When all the
// interest is below the last digit of the figures (rates per period under
// about 1e-15), rounding can leave them a hair short, and the net interest
// would show as (0.00). The solved figure then moves by its last digit, toward
// more interest, until the payments cover the loan: the true figure lies on
// that side, so it comes no further from it than the rounding had put it.
double covering_the_loan(Loan loan, double Loan::*solved, double value, double toward) {
  if (!(loan.YearlyRate > 0 && loan.PeriodsPerYear > 0)) return value;
  for (int step = 0; step < kMostCoveringSteps; ++step) {
    loan.*solved = value;
    if (!(net_interest(loan) * loan.InitialPrincipal < 0)) break;
    value = std::nextafter(value, toward);
  }
  return value;
}

// Guards shared by the payment and loan-amount solvers. A negative number of
// periods makes a positive yearly rate a negative rate per period, which the
// first guard refuses like any other.
std::string_view annuity_refusal(const Loan& loan) {
  if (rate_per_period(loan) < kSmallestRate) return kRateTooSmall;
  if (loan.PeriodsPerYear == 0) return kPeriodsAreZero;
  if (!(loan.Nyears > 0)) return kTermNotPositive;
  return {};
}

// Why the start estimate (n − a) / (n·(n + 1)) of the rate came out zero:
// either the amount equals the total of the payments, or n·(n + 1)
// overflowed.
std::string_view zero_start_refusal(double n, double a, RateMode mode) {
  bool equal = n - a == 0;
  if (mode == RateMode::apr) return equal ? kNoAprToFind : kTooManyPaymentsForApr;
  return equal ? kNoInterestToFind : kTooManyPaymentsForInterest;
}

// With no closing costs the loan less closing costs is the loan itself, so
// while the figures agree, their rate is the APR. Solving for it again would
// only add the rounding of the payment, which at the tiniest rates the guards
// accept is larger than the rate: the APR would come out below zero, or the
// payments would seem to repay the loan exactly.
bool is_own_rate_the_apr(const Loan& loan, double loan_less_costs) {
  return !loan.Inconsistent && loan_less_costs == loan.InitialPrincipal;
}

// The term in years for a·r: −ln(1 − a·r) / ln(1 + r) payments, keeping the
// digits of a tiny r.
double term_in_years(double ar, double r, double per_year) {
  return -std::log1p(-ar) / std::log1p(r) / per_year;
}

// The number of payments is −ln(b) / ln(1 + r) with b = 1 − a·r, so an
// error δ in a·r moves it by δ / (b·ln(1 + r)). Where the payments only just
// exceed the interest, b is as small as the rounding of a·r itself, and a
// term worked out from it would be that rounding and nothing else (at 100 % a
// year over 30 years, b is 3e-13 and the term came out 30.0003). Such figures
// cannot tell the term: the figures tell it when a·r moved by its rounding
// either way gives the same term on the screen (six digits, amort_screen).
// At 62.4 % a year, 4 payments a year over 37.8 years, b is 3e-10 and the
// rounding moves the term by 2e-5: it shows 37.8 all the same.
bool term_lost_in_rounding(double ar, double r, double per_year) {
  const double rounding = kRoundingOfFigures * std::fabs(ar);
  return general_text(term_in_years(ar - rounding, r, per_year)) !=
         general_text(term_in_years(ar + rounding, r, per_year));
}

struct NewtonResult {
  double rate = 0;
  bool converged = false;
  bool finite = true;
};

// Newton's method on the annuity factor: the rate per period x at which
// payments of 1 over n periods are worth a today.
NewtonResult newton_rate_per_period(double a, double n, double start) {
  NewtonResult result;
  double x = start;
  for (int step = 0; step < kRateStepLimit; ++step) {
    AnnuityGap g = annuity_gap(x, n, a);
    double next = x - g.gap / g.slope;
    if (!std::isfinite(next)) {
      result.finite = false;
      return result;
    }
    // Divided by x with its sign: a negative estimate ends the iteration.
    bool done = std::fabs(next - x) / x < kConvergence;
    x = next;
    if (done) {
      result.converged = true;
      break;
    }
  }
  result.rate = x;
  return result;
}

}  // namespace

Solution payment_solution(const Loan& loan) {
  if (std::string_view why = annuity_refusal(loan); !why.empty()) return refuse(why);
  double factor = annuity_factor(rate_per_period(loan), number_of_payments(loan));
  double payment = loan.InitialPrincipal / factor;
  return finite_or_refused(
      covering_the_loan(loan, &Loan::Payment, payment, std::copysign(kInfinity, payment)));
}

Solution principal_solution(const Loan& loan) {
  if (std::string_view why = annuity_refusal(loan); !why.empty()) return refuse(why);
  double factor = annuity_factor(rate_per_period(loan), number_of_payments(loan));
  return finite_or_refused(covering_the_loan(loan, &Loan::InitialPrincipal, factor * loan.Payment, 0));
}

Solution term_solution(const Loan& loan) {
  double r = rate_per_period(loan);
  if (r < kSmallestRate) return refuse(kTermRefused);
  if (loan.PeriodsPerYear == 0) return refuse(kPeriodsAreZero);
  if (loan.Payment == 0) return refuse(kPaymentIsZero);
  double a = loan.InitialPrincipal / loan.Payment;
  double b = 1 - a * r;
  if (b < kSmallestRate) return refuse(kTermRefused);
  if (term_lost_in_rounding(a * r, r, loan.PeriodsPerYear)) return refuse(kNoResult);
  return finite_or_refused(
      covering_the_loan(loan, &Loan::Nyears, term_in_years(a * r, r, loan.PeriodsPerYear), kInfinity));
}

Solution rate_solution(const Loan& loan, RateMode mode) {
  if (loan.PeriodsPerYear == 0) return refuse(kPeriodsAreZero);
  if (!(loan.Nyears > 0)) return refuse(kTermNotPositive);
  if (loan.Payment == 0) return refuse(kPaymentIsZero);
  double n = number_of_payments(loan);
  double amount = mode == RateMode::apr ? loan_less_closing_costs(loan) : loan.InitialPrincipal;
  if (mode == RateMode::apr && is_own_rate_the_apr(loan, amount)) return Solution{loan.YearlyRate, {}, false};
  double a = amount / loan.Payment;
  double start = (n - a) / (n * (n + 1));
  if (start == 0) return refuse(zero_start_refusal(n, a, mode));
  if (!std::isfinite(start)) return refuse(kNoResult);
  NewtonResult newton = newton_rate_per_period(a, n, start);
  if (!newton.finite) return refuse(kNoResult);
  Solution solution = finite_or_refused(newton.rate * loan.PeriodsPerYear);
  solution.step_limit_reached = !newton.converged;
  return solution;
}
