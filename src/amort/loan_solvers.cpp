#include "amort/loan_solvers.h"

#include <cmath>

namespace {

// Rates per period below this are taken as no interest at all.
constexpr double kSmallestRate = 1e-20;
constexpr double kConvergence = 1e-12;

Solution refuse(std::string_view why) { return Solution{0, why, false}; }

Solution finite_or_refused(double value) {
  if (!std::isfinite(value)) return refuse(kNoResult);
  return Solution{value, {}, false};
}

// (1 - (1 + r)^-n) / r: what one unit paid each period is worth today.
double annuity_factor(double r, double n) { return (1 - std::pow(1 + r, -n)) / r; }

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
    double q = std::pow(1 + x, -n);
    double f = (1 - q) / x - a;
    double slope = (q + x * n * q / (1 + x) - 1) / (x * x);
    double next = x - f / slope;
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
  return finite_or_refused(loan.InitialPrincipal / factor);
}

Solution principal_solution(const Loan& loan) {
  if (std::string_view why = annuity_refusal(loan); !why.empty()) return refuse(why);
  double factor = annuity_factor(rate_per_period(loan), number_of_payments(loan));
  return finite_or_refused(factor * loan.Payment);
}

Solution term_solution(const Loan& loan) {
  double r = rate_per_period(loan);
  if (r < kSmallestRate) return refuse(kTermRefused);
  if (loan.PeriodsPerYear == 0) return refuse(kPeriodsAreZero);
  if (loan.Payment == 0) return refuse(kPaymentIsZero);
  double a = loan.InitialPrincipal / loan.Payment;
  double b = 1 - a * r;
  if (b < kSmallestRate) return refuse(kTermRefused);
  double payments = -std::log(b) / std::log(1 + r);
  return finite_or_refused(payments / loan.PeriodsPerYear);
}

Solution rate_solution(const Loan& loan, RateMode mode) {
  if (loan.PeriodsPerYear == 0) return refuse(kPeriodsAreZero);
  if (!(loan.Nyears > 0)) return refuse(kTermNotPositive);
  if (loan.Payment == 0) return refuse(kPaymentIsZero);
  double n = number_of_payments(loan);
  double amount = mode == RateMode::apr ? loan_less_closing_costs(loan) : loan.InitialPrincipal;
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
