// The four solvers: the worked figures, the guards, and that a refusal leaves
// the loan exactly as it was.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <string>

#include "amort/loan.h"
#include "amort/loan_solver_dialogs.h"
#include "amort/loan_solvers.h"
#include "console/console.h"
#include "console/script_keyboard.h"

namespace {

Loan loan_with(double principal, double yearly_rate, double years, double payment = 0) {
  Loan loan;
  loan.InitialPrincipal = principal;
  loan.YearlyRate = yearly_rate;
  loan.Nyears = years;
  loan.Payment = payment;
  return loan;
}

// The default loan with the payment the screen solves at once.
Loan solved_defaults() {
  Loan loan;
  loan.Payment = payment_solution(loan).value;
  return loan;
}

enum class Quantity { payment, principal, term_years, term_payments, rate, apr, net_interest };

struct Figure {
  const char* what;
  Loan loan;
  Quantity quantity;
  double expected;
};

void PrintTo(const Figure& c, std::ostream* os) { *os << c.what; }

double work_out(const Figure& f) {
  switch (f.quantity) {
    case Quantity::payment: return payment_solution(f.loan).value;
    case Quantity::principal: return principal_solution(f.loan).value;
    case Quantity::term_years: return term_solution(f.loan).value;
    case Quantity::term_payments: return term_solution(f.loan).value * f.loan.PeriodsPerYear;
    case Quantity::rate: return rate_solution(f.loan, RateMode::normal).value * 100;
    case Quantity::apr: return rate_solution(f.loan, RateMode::apr).value * 100;
    case Quantity::net_interest: return net_interest(f.loan);
  }
  return NAN;
}

// Expected values worked out apart from this program with mpmath at 40 digits:
// the payment as P r / (1 - (1 + r)^-n), the loan amount as pay (1 - (1 + r)^-n) / r,
// the term as -ln(1 - P r / pay) / ln(1 + r), and the rates as the root of
// (1 - (1 + x)^-n) - x A / pay found by mpmath.findroot (Illinois method),
// r and x per month, n = 360.
const Figure kWorkedFigures[] = {
    {"default payment", Loan{}, Quantity::payment, 1000.0003833702771852},
    {"default APR", solved_defaults(), Quantity::apr, 11.893324080130559157},
    {"payment at 10 %", loan_with(100000, 0.10, 30), Quantity::payment, 877.571570088798768},
    {"APR at 10 %", loan_with(100000, 0.10, 30, 877.571570088798768), Quantity::apr, 10.241657562477494427},
    {"loan for 800 at 8 %", loan_with(0, 0.08, 30, 800), Quantity::principal, 109026.79530717060218},
    {"default net interest", solved_defaults(), Quantity::net_interest, 260000.13801329978665},
    {"term in payments", loan_with(100000, 0.10, 0, 1000), Quantity::term_payments, 215.90577692185905906},
    {"term in years", loan_with(100000, 0.10, 0, 1000), Quantity::term_years, 17.992148076821588255},
    {"rate for 877.57", loan_with(100000, 0, 30, 877.57), Quantity::rate, 9.9999787529076992084},
};

class WorkedFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(WorkedFigures, AgreeWithIndependentValues) {
  const Figure& f = GetParam();
  EXPECT_NEAR(work_out(f), f.expected, std::fabs(f.expected) * 1e-10) << f.what;
}

INSTANTIATE_TEST_SUITE_P(Loans, WorkedFigures, ::testing::ValuesIn(kWorkedFigures));

// A console whose keyboard holds the given keys, so a refusal can wait for one.
class SolverConsole : public ::testing::Test {
 protected:
  ScriptKeyboard* keys_ = nullptr;
  void with_keys(const std::string& keys) {
    auto kb = std::make_unique<ScriptKeyboard>(keys);
    keys_ = kb.get();
    use_keyboard(std::move(kb));
  }
  void SetUp() override { with_keys("x"); }
};

enum class Solver { payment, principal, term, rate, apr };

bool run_solver(Solver s, Loan& loan) {
  switch (s) {
    case Solver::payment: return solve_payment(loan);
    case Solver::principal: return solve_principal(loan);
    case Solver::term: return solve_term(loan);
    case Solver::rate: return solve_rate(loan, RateMode::normal);
    case Solver::apr: return solve_rate(loan, RateMode::apr);
  }
  return false;
}

struct Refusal {
  const char* what;
  Solver solver;
  Loan loan;
  std::string_view message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

Loan with_periods(Loan loan, double periods) {
  loan.PeriodsPerYear = periods;
  return loan;
}

Loan with_points(Loan loan, double points, double prepaid) {
  loan.ClosingCostsPoints = points;
  loan.PrepaidClosingCosts = prepaid;
  return loan;
}

const Refusal kRefusals[] = {
    {"payment at no interest", Solver::payment, loan_with(100000, 0, 30, 5), kRateTooSmall},
    {"payment at negative interest", Solver::payment, loan_with(100000, -0.05, 30, 5), kRateTooSmall},
    {"loan at no interest", Solver::principal, loan_with(100000, 0, 30, 800), kRateTooSmall},
    {"term when the payment is the interest", Solver::term, loan_with(100000, 0.12, 30, 1000), kTermRefused},
    {"term when the payment is below the interest", Solver::term, loan_with(100000, 0.12, 30, 900),
     kTermRefused},
    {"term at no interest", Solver::term, loan_with(100000, 0, 30, 900), kTermRefused},
    {"term with no payment", Solver::term, loan_with(100000, 0.12, 30, 0), kPaymentIsZero},
    {"term with no loan and no payment", Solver::term, loan_with(0, 0.12, 30, 0), kPaymentIsZero},
    {"term with no periods", Solver::term, with_periods(loan_with(100000, 0, 30, 900), 0), kPeriodsAreZero},
    {"payment with no periods", Solver::payment, with_periods(loan_with(100000, 0.1, 30, 9), 0),
     kPeriodsAreZero},
    {"payment for no term", Solver::payment, loan_with(100000, 0.1, 0, 9), kTermNotPositive},
    {"loan for a negative term", Solver::principal, loan_with(100000, 0.1, -5, 9), kTermNotPositive},
    {"rate with no payment", Solver::rate, loan_with(100000, 0.1, 30, 0), kPaymentIsZero},
    {"rate with no periods", Solver::rate, with_periods(loan_with(100000, 0.1, 30, 900), 0), kPeriodsAreZero},
    {"rate for no term", Solver::rate, loan_with(100000, 0.1, 0, 900), kTermNotPositive},
    {"rate when the payments just repay the loan", Solver::rate, loan_with(36000, 0.1, 30, 100),
     kNoInterestToFind},
    {"APR with no payment", Solver::apr, loan_with(100000, 0.1, 30, 0), kPaymentIsZero},
    {"APR when the payments just repay the net loan", Solver::apr,
     with_points(loan_with(37000, 0.1, 30, 100), 0, 1000), kNoAprToFind},
    // 125,000 less 5,000 of closing costs is 120 payments of 1,000; the loan
    // itself is not.
    {"APR when the payments repay the loan less closing costs", Solver::apr,
     with_points(loan_with(125000, 0.1, 10, 1000), 0, 5000), kNoAprToFind},
    // n·(n + 1) overflows: the start estimate is zero with no equality.
    {"rate for a term of 1e300 years", Solver::rate, loan_with(100000, 0.1, 1e300, 900),
     kTooManyPaymentsForInterest},
    {"APR for a term of 1e300 years", Solver::apr, loan_with(100000, 0.1, 1e300, 900),
     kTooManyPaymentsForApr},
    // Negative periods make the rate per period negative.
    {"payment with negative periods", Solver::payment, with_periods(loan_with(100000, 0.1, 30, 9), -12),
     kRateTooSmall},
    {"loan with negative periods", Solver::principal, with_periods(loan_with(100000, 0.1, 30, 9), -12),
     kRateTooSmall},
    {"term with negative periods", Solver::term, with_periods(loan_with(100000, 0.1, 30, 900), -12),
     kTermRefused},
    {"term with negative periods and no payment", Solver::term,
     with_periods(loan_with(100000, 0.1, 30, 0), -12), kTermRefused},
    {"payment with no periods at no interest", Solver::payment, with_periods(loan_with(100000, 0, 30, 9), 0),
     kPeriodsAreZero},
    {"rate with payments far below the loan", Solver::rate, loan_with(1e6, 0.1, 30, 1e-300), kNoResult},
    {"rate below minus one per period", Solver::rate, loan_with(1e6, 0.1, 30.05, 1), kNoResult},
};

class Refusals : public SolverConsole, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, ShowTheMessageWaitForAKeyAndChangeNothing) {
  const Refusal& r = GetParam();
  Loan loan = r.loan;
  loan.Inconsistent = true;
  screen().move_to(1, 24);
  EXPECT_FALSE(run_solver(r.solver, loan)) << r.what;
  EXPECT_EQ(loan.Nyears, r.loan.Nyears) << r.what;
  EXPECT_EQ(loan.YearlyRate, r.loan.YearlyRate) << r.what;
  EXPECT_EQ(loan.YearlyRateAPR, r.loan.YearlyRateAPR) << r.what;
  EXPECT_EQ(loan.InitialPrincipal, r.loan.InitialPrincipal) << r.what;
  EXPECT_EQ(loan.Payment, r.loan.Payment) << r.what;
  EXPECT_EQ(loan.Inconsistent, true) << r.what;
  // The message stands above the request, which is on the last row.
  EXPECT_EQ(screen().line(24), std::string(r.message)) << r.what;
  EXPECT_EQ(screen().line(25), "Hit any key to continue ..") << r.what;
  EXPECT_EQ(keys_->remaining(), 0u) << r.what;
}

INSTANTIATE_TEST_SUITE_P(Loans, Refusals, ::testing::ValuesIn(kRefusals));

TEST_F(SolverConsole, SolversStoreTheirFigureAndMakeTheFiguresConsistent) {
  Loan loan = loan_with(100000, 0.10, 30, 0);
  ASSERT_TRUE(solve_payment(loan));
  EXPECT_EQ(loan.Inconsistent, false);
  EXPECT_NEAR(loan.Payment, 877.571570088798768, 1e-7);

  loan.Inconsistent = true;
  loan.Nyears = 12;
  ASSERT_TRUE(solve_term(loan));
  EXPECT_EQ(loan.Inconsistent, false);
  EXPECT_NEAR(loan.Nyears, 30, 1e-9);

  loan.Inconsistent = true;
  loan.InitialPrincipal = 1;
  ASSERT_TRUE(solve_principal(loan));
  EXPECT_EQ(loan.Inconsistent, false);
  EXPECT_NEAR(loan.InitialPrincipal, 100000, 1e-6);

  loan.Inconsistent = true;
  loan.YearlyRate = 0.3;
  ASSERT_TRUE(solve_rate(loan, RateMode::normal));
  EXPECT_EQ(loan.Inconsistent, false);
  EXPECT_NEAR(loan.YearlyRate, 0.10, 1e-12);
  EXPECT_EQ(keys_->remaining(), 1u);  // no solver waited for a key
}

// The figures after Y -12 on the default screen: the payment per period
// turned negative to keep the monthly payment. The rate solver has no guard
// against negative periods; its first Newton step from a negative estimate
// is its answer (worked out step by step in Python doubles).
TEST_F(SolverConsole, TheRateWithNegativePeriodsIsTheModelsFirstStep) {
  Loan loan;
  loan.PeriodsPerYear = -12;
  loan.Payment = -1000.0003833702763;
  ASSERT_TRUE(solve_rate(loan, RateMode::normal));
  EXPECT_NEAR(loan.YearlyRate, 0.0703845589024705, 1e-13);
  EXPECT_EQ(loan.Inconsistent, false);
  ASSERT_TRUE(solve_rate(loan, RateMode::apr));
  EXPECT_NEAR(loan.YearlyRateAPR, 0.07113847742745338, 1e-13);
  EXPECT_EQ(keys_->remaining(), 1u);
}

TEST_F(SolverConsole, TheAprModeWritesOnlyTheAprAndKeepsTheMark) {
  for (bool mark : {false, true}) {
    Loan loan = solved_defaults();
    loan.Inconsistent = mark;
    Loan before = loan;
    ASSERT_TRUE(solve_rate(loan, RateMode::apr));
    EXPECT_NEAR(loan.YearlyRateAPR, 0.11893324080130559157, 1e-12);
    EXPECT_EQ(loan.Inconsistent, mark);
    EXPECT_EQ(loan.YearlyRate, before.YearlyRate);
  }
}

TEST_F(SolverConsole, ANegativeStartEstimateStopsAfterOneStep) {
  // Payments that add up to less than the loan: the rate is negative.
  Solution s = rate_solution(loan_with(40000, 0.1, 30, 100), RateMode::normal);
  ASSERT_FALSE(s.refused());
  EXPECT_FALSE(s.step_limit_reached);
  EXPECT_LT(s.value, 0);
}

// One payment of 1,000 a year for a year on 990: the iteration settles on
// 1,000 / 990 - 1 in a few steps, with no caution.
TEST_F(SolverConsole, OnePaymentOnALoanSettlesWithoutCaution) {
  Solution s = rate_solution(with_periods(loan_with(990, 0.5, 1, 1000), 1), RateMode::normal);
  ASSERT_FALSE(s.refused());
  EXPECT_FALSE(s.step_limit_reached);
  EXPECT_NEAR(s.value, 1000.0 / 990 - 1, 1e-15);
}

// Figures on which the iteration cannot settle: -1 payments a year for
// 0.998 years, n = -0.998, make the annuity factor (1 - (1 + x)^0.998) / x
// nearly flat, and the estimate, near 2.9e62, circles in digits that its
// rounding cannot fix.
Loan circling_loan() { return with_periods(loan_with(750, 0.5, 0.998, -1000), -1); }

// The annuity factor at the rate per period x of a circling loan, in long
// double: the last estimate still matches a = 750 / -1000.
long double circling_factor(double yearly_rate) {
  long double x = yearly_rate / -1.0L;
  return (1 - std::pow(1 + x, 0.998L)) / x;
}

// The solver itself only says that the steps ran out: no caution is shown
// and no key is waited for until the screen's solver gets the answer.
TEST_F(SolverConsole, TheRateSolutionMarksTheStepLimitWithoutTouchingTheScreen) {
  const Loan loan = circling_loan();
  with_keys("");
  Solution s = rate_solution(loan, RateMode::normal);
  ASSERT_FALSE(s.refused());
  EXPECT_TRUE(s.step_limit_reached);
  EXPECT_NEAR(static_cast<double>(circling_factor(s.value)), -0.75, 1e-12);
  EXPECT_EQ(screen().text(), "");
}

TEST_F(SolverConsole, TheStepLimitCautionsAndStoresTheLastEstimate) {
  Loan loan = circling_loan();
  const Solution last_estimate = rate_solution(loan, RateMode::normal);
  with_keys("k");
  screen().move_to(1, 24);
  ASSERT_TRUE(solve_rate(loan, RateMode::normal));
  EXPECT_EQ(keys_->remaining(), 0u);
  EXPECT_EQ(screen().text(), "");  // cleared after the key
  EXPECT_EQ(loan.YearlyRate, last_estimate.value);
  EXPECT_NEAR(static_cast<double>(circling_factor(loan.YearlyRate)), -0.75, 1e-12);
  EXPECT_EQ(loan.Inconsistent, false);
}

TEST_F(SolverConsole, TheCautionTextStandsBelowTheCursorUntilTheKey) {
  Loan loan = circling_loan();
  with_keys("");
  screen().move_to(1, 20);
  EXPECT_THROW(solve_rate(loan, RateMode::normal), ScriptExhausted);
  EXPECT_EQ(screen().line(22), "CAUTION, this might be a bad result for interest.. hit any key to continue");
}

TEST_F(SolverConsole, AnExtendedKeyAnswersAMessageWhole) {
  with_keys(std::string("\0\x71", 2) + "z");
  Loan loan = loan_with(1, 0, 30, 5);
  solve_payment(loan);
  EXPECT_EQ(keys_->remaining(), 1u);
}

}  // namespace
