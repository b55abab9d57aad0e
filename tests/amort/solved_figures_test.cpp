// A solved figure solves back: on figures that agree, solving any one of the
// payment, the loan amount, the term and the rate, then any other, gives back
// what the screen showed before, to the digits it shows. Where the payments
// only just exceed the interest, 1 − a·r is lost in the rounding of the
// figures, and the term may be refused instead; it must never come out wrong.
// A sweep of loans from 0.001 % to 500 % a year over 1 to 100 years.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "amort/loan.h"
#include "amort/loan_solvers.h"
#include "amort/show_money.h"

namespace {

enum class Figure { payment, principal, term, rate };
constexpr Figure kFigures[] = {Figure::payment, Figure::principal, Figure::term, Figure::rate};

const char* name_of(Figure f) {
  switch (f) {
    case Figure::payment: return "payment";
    case Figure::principal: return "loan amount";
    case Figure::term: return "term";
    case Figure::rate: return "rate";
  }
  return "?";
}

std::string printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The figure as the loan screen shows it.
std::string shown(const Loan& loan, Figure f) {
  switch (f) {
    case Figure::payment: return money_text(monthly_payment(loan), 12);
    case Figure::principal: return money_text(loan.InitialPrincipal, 12);
    case Figure::term: return printed("%12g", loan.Nyears);
    case Figure::rate: return printed("%12.3f", loan.YearlyRate * 100);
  }
  return {};
}

Solution solve(const Loan& loan, Figure f) {
  switch (f) {
    case Figure::payment: return payment_solution(loan);
    case Figure::principal: return principal_solution(loan);
    case Figure::term: return term_solution(loan);
    case Figure::rate: return rate_solution(loan, RateMode::normal);
  }
  return {};
}

double Loan::*field_of(Figure f) {
  switch (f) {
    case Figure::payment: return &Loan::Payment;
    case Figure::principal: return &Loan::InitialPrincipal;
    case Figure::term: return &Loan::Nyears;
    case Figure::rate: return &Loan::YearlyRate;
  }
  return nullptr;
}

struct Terms {
  double yearly_percent;
  double years;
  double per_year;
};

void PrintTo(const Terms& t, std::ostream* os) {
  *os << t.yearly_percent << " % for " << t.years << " years, " << t.per_year << " a year";
}

// (1 + r)^-n in long double: what is left of 1 − a·r on figures that agree.
long double true_remainder(const Loan& loan) {
  const long double r = static_cast<long double>(loan.YearlyRate) / loan.PeriodsPerYear;
  return std::exp(-static_cast<long double>(number_of_payments(loan)) * std::log1p(r));
}

// Below this, 1 − a·r is near the rounding of the figures (about 1e-16 of
// a·r) and a term may be refused; above it every term must come back.
constexpr long double kRemainderTheFiguresHold = 1e-8L;

class SolvedFigures : public ::testing::TestWithParam<Terms> {
 protected:
  // The loan of 100,000 at these terms with the payment solved, as the screen
  // has it after p.
  Loan agreeing_loan() const {
    const Terms& t = GetParam();
    Loan loan;
    loan.InitialPrincipal = 100000;
    loan.YearlyRate = t.yearly_percent / 100;
    loan.Nyears = t.years;
    loan.PeriodsPerYear = t.per_year;
    const Solution payment = payment_solution(loan);
    EXPECT_FALSE(payment.refused()) << payment.refusal;
    loan.Payment = payment.value;
    loan.Inconsistent = false;
    return loan;
  }

  // Solves the figure into the loan; false when the solver refused, which is
  // allowed only for a term on figures that cannot tell it.
  bool solved(Loan& loan, Figure f, const std::string& steps, long double remainder) const {
    const Solution s = solve(loan, f);
    if (s.refused()) {
      EXPECT_TRUE(f == Figure::term && remainder < kRemainderTheFiguresHold)
          << steps << ": refused (" << s.refusal << ") with 1 - a·r = " << static_cast<double>(remainder);
      EXPECT_TRUE(s.refusal == kNoResult || s.refusal == kTermRefused) << steps << ": " << s.refusal;
      return false;
    }
    EXPECT_FALSE(s.step_limit_reached) << steps;
    loan.*field_of(f) = s.value;
    return true;
  }
};

TEST_P(SolvedFigures, EveryFigureAndEveryPairSolvesBackToTheDigitsShown) {
  const Loan start = agreeing_loan();
  const long double remainder = true_remainder(start);
  for (Figure first : kFigures) {
    Loan loan = start;
    const std::string first_step = std::string("solving the ") + name_of(first);
    if (!solved(loan, first, first_step, remainder)) continue;
    EXPECT_EQ(shown(loan, first), shown(start, first)) << first_step;
    for (Figure then : kFigures) {
      if (then == first) continue;
      Loan again = loan;
      const std::string steps = first_step + ", then the " + name_of(then);
      if (solved(again, then, steps, remainder)) {
        EXPECT_EQ(shown(again, then), shown(start, then)) << steps;
      }
    }
  }
}

std::vector<Terms> sweep() {
  const double percents[] = {0.001, 0.01, 0.1, 1, 3, 5, 8, 11.6271, 20, 50, 100, 122.897, 200, 350, 500};
  const double years[] = {1, 2, 5, 10, 15, 20, 30, 50, 75, 100};
  const double per_year[] = {12, 1, 52};
  std::vector<Terms> loans;
  for (double p : per_year)
    for (double percent : percents)
      for (double y : years) loans.push_back({percent, y, p});
  return loans;
}

INSTANTIATE_TEST_SUITE_P(Loans, SolvedFigures, ::testing::ValuesIn(sweep()));

// The figures of the loan screen after amort, L 9764.26, i: the rate solved
// from the default payment over 30 years. Their 1 − a·r is about 6e-16, below
// what their rounding tells, so t must not give a term and call it consistent.
TEST(SolvedTerm, IsNotMadeUpFromRoundingNoise) {
  Loan loan;
  loan.Payment = payment_solution(loan).value;
  loan.InitialPrincipal = 9764.26;
  const Solution rate = rate_solution(loan, RateMode::normal);
  ASSERT_FALSE(rate.refused());
  loan.YearlyRate = rate.value;
  const Solution term = term_solution(loan);
  EXPECT_TRUE(term.refused()) << "term " << term.value;
  EXPECT_EQ(term.refusal, kNoResult);
}

// A loan of 1,000,000,000 at 62.4 % a year, 4 payments a year, no closing
// costs, over terms near 37.8 years, the payment solved: 1 − a·r is 1e-10 to
// 5e-10, small, but the rounding of the figures moves the term by less than
// half the last digit the screen shows, so t gives back the term shown.
// Longer terms leave 1 − a·r within that rounding, and t refuses them.
struct TermNearTheInterest {
  double years;
  bool told;  // the figures tell the term
};

void PrintTo(const TermNearTheInterest& t, std::ostream* os) { *os << t.years << " years"; }

class TermOfAFastLoan : public ::testing::TestWithParam<TermNearTheInterest> {};

TEST_P(TermOfAFastLoan, ComesBackAsShownWhereTheFiguresTellIt) {
  Loan loan;
  loan.InitialPrincipal = 1e9;
  loan.YearlyRate = 0.624;
  loan.PeriodsPerYear = 4;
  loan.Nyears = GetParam().years;
  loan.PrepaidClosingCosts = 0;
  loan.ClosingCostsPoints = 0;
  const Solution payment = payment_solution(loan);
  ASSERT_FALSE(payment.refused()) << payment.refusal;
  loan.Payment = payment.value;
  loan.Inconsistent = false;
  const std::string shown_before = shown(loan, Figure::term);
  const Solution term = term_solution(loan);
  const double remainder = static_cast<double>(true_remainder(loan));
  if (!GetParam().told) {
    EXPECT_EQ(term.refusal, kNoResult) << "1 - a·r = " << remainder << ", term " << term.value;
    return;
  }
  ASSERT_FALSE(term.refused()) << term.refusal << " with 1 - a·r = " << remainder;
  loan.Nyears = term.value;
  EXPECT_EQ(shown(loan, Figure::term), shown_before) << "1 - a·r = " << remainder;
}

INSTANTIATE_TEST_SUITE_P(Loans, TermOfAFastLoan,
                         ::testing::Values(TermNearTheInterest{37, true}, TermNearTheInterest{37.1, true},
                                           TermNearTheInterest{37.2, true}, TermNearTheInterest{37.3, true},
                                           TermNearTheInterest{37.4, true}, TermNearTheInterest{37.5, true},
                                           TermNearTheInterest{37.6, true}, TermNearTheInterest{37.7, true},
                                           TermNearTheInterest{37.75, true}, TermNearTheInterest{37.8, true},
                                           TermNearTheInterest{37.85, true}, TermNearTheInterest{37.9, true},
                                           TermNearTheInterest{38, true}, TermNearTheInterest{38.1, true},
                                           TermNearTheInterest{38.2, true}, TermNearTheInterest{38.3, true},
                                           TermNearTheInterest{38.4, true}, TermNearTheInterest{38.5, true},
                                           TermNearTheInterest{45, false}, TermNearTheInterest{50, false}));

}  // namespace
