// The solvers at every rate the guards accept, from 1e-20 per period up to
// ordinary rates, against values worked out apart from the program in long
// double: the payment and the loan amount to their last digits, the term and
// the rate as closely as the rounded payment lets anyone find them, and the
// net interest and the APR with no phantom interest and no sign of their own.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "amort/loan.h"
#include "amort/loan_solvers.h"
#include "amort/show_money.h"

namespace {

using Real = long double;

// (1 - (1 + r)^-n) / r by its binomial series, Σ (-1)^k·C(n + k, k + 1)·r^k,
// while that converges fast, else directly: by then r is large enough that
// rounding 1 + r to long double costs nothing that matters.
Real reference_factor(Real r, Real n) {
  if ((n + 1) * r < 0.1L) {
    Real term = n;
    Real sum = 0;
    for (int k = 0; k < 80 && term != 0; ++k) {
      sum += term;
      term *= -r * (n + k + 1) / (k + 2);
    }
    return sum;
  }
  return (1 - std::pow(1 + r, -n)) / r;
}

// The rate per period at which the factor is a, by bisection (the program
// uses Newton's method), for 0 < a < n.
Real reference_rate(Real a, Real n) {
  Real low = 0;
  Real high = 1;
  while (reference_factor(high, n) > a) high *= 2;
  for (int step = 0; step < 200; ++step) {
    Real middle = (low + high) / 2;
    (reference_factor(middle, n) > a ? low : high) = middle;
  }
  return (low + high) / 2;
}

struct Terms {
  const char* what;
  double principal;
  double per_year;
  double years;
};

void PrintTo(const Terms& t, std::ostream* os) { *os << t.what; }

const Terms kTerms[] = {
    {"100,000 monthly for 30 years", 100000, 12, 30},
    {"120,000 monthly for 10 years", 120000, 12, 10},
    {"990 in one yearly payment", 990, 1, 1},
    {"250,000 weekly for 25 years", 250000, 52, 25},
    {"98,765.43 twice a month for 2.5 years", 98765.43, 24, 2.5},
};

// Rates per period: the smallest the guard accepts, then every power of ten
// up to ordinary rates, and some ordinary yearly rates spread over 12.
const double kRatesPerPeriod[] = {
    1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,     1e-13,     1e-12,     1e-11,         1e-10,    1e-9,
    1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  0.01 / 12, 0.08 / 12, 0.10 / 12, 0.116271 / 12, 0.3 / 12, 0.05,
};

// The loan at that rate per period; the yearly rate is nudged up where
// dividing it by the periods would fall below the guard.
Loan loan_at(const Terms& t, double rate_per_period) {
  Loan loan;
  loan.InitialPrincipal = t.principal;
  loan.PeriodsPerYear = t.per_year;
  loan.Nyears = t.years;
  loan.YearlyRate = rate_per_period * t.per_year;
  while (loan.YearlyRate / t.per_year < rate_per_period)
    loan.YearlyRate = std::nextafter(loan.YearlyRate, 1.0);
  return loan;
}

double relative_error(double value, Real expected) {
  return static_cast<double>(std::fabs((value - expected) / expected));
}

class SolverAccuracy : public ::testing::TestWithParam<std::tuple<Terms, double>> {
 protected:
  Loan loan = loan_at(std::get<0>(GetParam()), std::get<1>(GetParam()));
  Real r = static_cast<Real>(rate_per_period(loan));
  Real n = static_cast<Real>(number_of_payments(loan));
  Real reference_payment = loan.InitialPrincipal / reference_factor(r, n);

  // The payment rounded to a double, as the screen keeps it.
  Loan with_reference_payment() const {
    Loan l = loan;
    l.Payment = static_cast<double>(reference_payment);
    return l;
  }
};

TEST_P(SolverAccuracy, ThePaymentIsRightToItsLastDigits) {
  Solution payment = payment_solution(loan);
  ASSERT_FALSE(payment.refused()) << payment.refusal;
  EXPECT_LT(relative_error(payment.value, reference_payment), 1e-14)
      << payment.value << " against " << static_cast<double>(reference_payment);
  EXPECT_EQ(money_text(payment.value, 12), money_text(static_cast<double>(reference_payment), 12));
}

TEST_P(SolverAccuracy, TheLoanAmountIsRightToItsLastDigits) {
  Loan l = with_reference_payment();
  Real expected = reference_factor(r, n) * l.Payment;
  Solution principal = principal_solution(l);
  ASSERT_FALSE(principal.refused()) << principal.refusal;
  EXPECT_LT(relative_error(principal.value, expected), 1e-14)
      << principal.value << " against " << static_cast<double>(expected);
}

// Where the payments barely exceed the interest (1 - a·r near zero), the term
// hangs on the last digits of the payment; the tolerances grow as it does.
TEST_P(SolverAccuracy, TheTermComesBackFromThePayment) {
  Loan l = with_reference_payment();
  Real a = l.InitialPrincipal / static_cast<Real>(l.Payment);
  Real b = 1 - a * r;
  if (b < 1e-10L) return;  // beyond what a payment in a double can tell
  Real expected = -std::log1p(-a * r) / std::log1p(r) / l.PeriodsPerYear;
  double condition = static_cast<double>(a * r / (b * -std::log1p(-a * r)));
  Solution term = term_solution(l);
  ASSERT_FALSE(term.refused()) << term.refusal;
  EXPECT_LT(relative_error(term.value, expected), 1e-14 * (1 + condition))
      << term.value << " against " << static_cast<double>(expected);
  EXPECT_NEAR(term.value, l.Nyears, 1e-14 * (1 + condition) * l.Nyears);
}

// The payment, rounded to a double, holds the rate only to about
// 2·ε / (n + 1) per period: below that no solver could tell the rates apart,
// and the payments may add up to the loan exactly.
TEST_P(SolverAccuracy, TheRateComesBackAsCloselyAsThePaymentHoldsIt) {
  Loan l = with_reference_payment();
  double yearly_limit = 1e-15 * l.PeriodsPerYear / static_cast<double>(n + 1);
  Solution rate = rate_solution(l, RateMode::normal);
  if (rate.refused()) {
    EXPECT_EQ(rate.refusal, kNoInterestToFind);
    EXPECT_LT(l.YearlyRate, yearly_limit);
    return;
  }
  EXPECT_FALSE(rate.step_limit_reached);
  EXPECT_NEAR(rate.value, l.YearlyRate, 1e-12 * l.YearlyRate + yearly_limit);
}

// With two points of closing costs the APR is far from zero at any rate; the
// reference solves the loan less closing costs by bisection.
TEST_P(SolverAccuracy, TheAprWithClosingCostsMatchesTheReference) {
  Loan l = with_reference_payment();
  l.PrepaidClosingCosts = 0;
  l.ClosingCostsPoints = 0.02;
  Real a = static_cast<Real>(loan_less_closing_costs(l)) / l.Payment;
  Real expected = reference_rate(a, n) * l.PeriodsPerYear;
  Solution apr = rate_solution(l, RateMode::apr);
  ASSERT_FALSE(apr.refused()) << apr.refusal;
  EXPECT_FALSE(apr.step_limit_reached);
  EXPECT_LT(relative_error(apr.value, expected), 1e-11)
      << apr.value << " against " << static_cast<double>(expected);
}

// The figures as the payment solver leaves them: the net interest has no
// phantom part and is never below zero, and with no closing costs the APR
// is the rate itself.
TEST_P(SolverAccuracy, SolvedFiguresShowTheirOwnInterestAndRate) {
  Loan l = loan;
  l.PrepaidClosingCosts = 0;
  l.ClosingCostsPoints = 0;
  l.Payment = payment_solution(l).value;
  l.Inconsistent = false;
  Real expected_interest = n * reference_payment - l.InitialPrincipal;
  EXPECT_GE(net_interest(l), 0);
  EXPECT_NEAR(net_interest(l), static_cast<double>(expected_interest), 1e-9 * l.InitialPrincipal);
  EXPECT_EQ(money_text(net_interest(l), 12), money_text(static_cast<double>(expected_interest), 12));
  Solution apr = rate_solution(l, RateMode::apr);
  ASSERT_FALSE(apr.refused()) << apr.refusal;
  EXPECT_EQ(apr.value, l.YearlyRate);
}

INSTANTIATE_TEST_SUITE_P(Rates, SolverAccuracy,
                         ::testing::Combine(::testing::ValuesIn(kTerms),
                                            ::testing::ValuesIn(kRatesPerPeriod)));

// Figures that disagree get their APR solved even with no closing costs.
TEST(AprWithoutClosingCosts, IsSolvedWhileTheFiguresDisagree) {
  Loan loan;
  loan.PrepaidClosingCosts = 0;
  loan.ClosingCostsPoints = 0;
  loan.YearlyRate = 0.10;
  loan.Payment = 1000;  // the payment at 11.6271 %, not at 10 %
  loan.Inconsistent = true;
  Solution apr = rate_solution(loan, RateMode::apr);
  ASSERT_FALSE(apr.refused());
  EXPECT_NEAR(apr.value, 0.116271, 1e-6);
}

}  // namespace
