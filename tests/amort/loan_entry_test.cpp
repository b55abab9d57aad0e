// Entering a figure: the unit conversions, the inconsistency mark, the
// payment kept per month when the periods change, and refused overflows.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <memory>

#include "amort/loan_entry.h"
#include "amort/loan_solvers.h"
#include "console/console.h"
#include "console/script_keyboard.h"

namespace {

// The default loan with a payment of 1000 and the mark cleared, so a test can see whether an entry
// sets it.
Loan consistent_defaults() {
  Loan loan;
  loan.Payment = 1000;
  loan.Inconsistent = false;
  return loan;
}

// key is the letter typed and v the value typed. field is the member it should land in, stored the
// value expected there, and mark the expected Inconsistent.
struct Entry {
  int key;
  double v;
  double Loan::*field;
  double stored;
  bool mark;
};

void PrintTo(const Entry& c, std::ostream* os) { *os << static_cast<char>(c.key) << " " << c.v; }

class Entries : public ::testing::TestWithParam<Entry> {};

TEST_P(Entries, StoreTheConvertedValueAndMarkAChange) {
  const Entry& e = GetParam();
  // loan_after_entry returns the changed loan, or nothing when the entry is refused.
  std::optional<Loan> after = loan_after_entry(consistent_defaults(), e.key, e.v);
  ASSERT_TRUE(after.has_value());
  EXPECT_DOUBLE_EQ((*after).*e.field, e.stored) << static_cast<char>(e.key) << " " << e.v;
  EXPECT_EQ(after->Inconsistent, e.mark) << static_cast<char>(e.key) << " " << e.v;
}

// Rate and points are typed in percent, so I 10 stores 0.10 and N 2.5 stores 0.025. With 12
// periods a year the payment is stored as typed.
INSTANTIATE_TEST_SUITE_P(Keys, Entries,
                         ::testing::Values(Entry{'P', 800, &Loan::Payment, 800, true},
                                           Entry{'I', 10, &Loan::YearlyRate, 0.10, true},
                                           Entry{'T', 15.5, &Loan::Nyears, 15.5, true},
                                           Entry{'Y', 24, &Loan::PeriodsPerYear, 24, true},
                                           Entry{'L', 250000, &Loan::InitialPrincipal, 250000, true},
                                           Entry{'R', 0, &Loan::PrepaidClosingCosts, 0, true},
                                           Entry{'N', 2.5, &Loan::ClosingCostsPoints, 0.025, true},
                                           // The values already stored leave the mark alone.
                                           Entry{'P', 1000, &Loan::Payment, 1000, false},
                                           Entry{'T', 30, &Loan::Nyears, 30, false},
                                           Entry{'Y', 12, &Loan::PeriodsPerYear, 12, false},
                                           Entry{'L', 100000, &Loan::InitialPrincipal, 100000, false},
                                           Entry{'R', 1000, &Loan::PrepaidClosingCosts, 1000, false},
                                           Entry{'N', 1, &Loan::ClosingCostsPoints, 0.01, false},
                                           Entry{'I', 11.6271, &Loan::YearlyRate, 0.116271, false}));

// The unchanged term 30 is entered after a changed rate, and the mark set by the rate stays set
// because an equal value does not clear it.
TEST(LoanEntry, AnEqualValueKeepsAnEarlierMark) {
  std::optional<Loan> changed = loan_after_entry(consistent_defaults(), 'I', 10);
  ASSERT_TRUE(changed);
  std::optional<Loan> again = loan_after_entry(*changed, 'T', 30);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Inconsistent, true);
}

// periods is the new PeriodsPerYear, and payment is the Payment per period expected after it.
struct PeriodsCase {
  double periods;
  double payment;
};

void PrintTo(const PeriodsCase& c, std::ostream* os) { *os << c.periods; }

class PeriodsChange : public ::testing::TestWithParam<PeriodsCase> {};

// The payment per period is scaled by 12 over the new periods so that 1000 a month stays: 24 gives
// 500, 4 gives 3000 and -12 gives -1000.
TEST_P(PeriodsChange, KeepsTheMonthlyPaymentUnlessTheNewValueIsTiny) {
  const PeriodsCase& c = GetParam();
  std::optional<Loan> after = loan_after_entry(consistent_defaults(), 'Y', c.periods);
  ASSERT_TRUE(after);
  EXPECT_DOUBLE_EQ(after->Payment, c.payment) << c.periods;
  EXPECT_EQ(after->PeriodsPerYear, c.periods);
}

// 0 and ±1e-5 leave the payment at 1000, while 2e-5 scales it to 1000 × 12 / 2e-5 = 6e8, so the
// cut-off lies between those two sizes.
INSTANTIATE_TEST_SUITE_P(Values, PeriodsChange,
                         ::testing::Values(PeriodsCase{24, 500}, PeriodsCase{4, 3000},
                                           PeriodsCase{-12, -1000}, PeriodsCase{1e-5, 1000},
                                           PeriodsCase{-1e-5, 1000}, PeriodsCase{0, 1000},
                                           PeriodsCase{2e-5, 600000000}));

TEST(LoanEntry, APaymentIsEnteredPerMonthWhateverThePeriods) {
  Loan loan = consistent_defaults();
  loan.PeriodsPerYear = 24;
  // 800 a month at 24 payments a year is stored as 800 × 12 / 24 = 400 per payment.
  std::optional<Loan> after = loan_after_entry(loan, 'P', 800);
  ASSERT_TRUE(after);
  EXPECT_DOUBLE_EQ(after->Payment, 400);
  EXPECT_DOUBLE_EQ(monthly_payment(*after), 800);
}

struct Overflow {
  const char* what;
  double periods;
  int key;
  double v;
};

void PrintTo(const Overflow& c, std::ostream* os) { *os << c.what; }

class Overflows : public ::testing::TestWithParam<Overflow> {};

TEST_P(Overflows, AreRefusedAndChangeNothing) {
  const Overflow& o = GetParam();
  Loan loan = consistent_defaults();
  loan.PeriodsPerYear = o.periods;
  EXPECT_FALSE(loan_after_entry(loan, o.key, o.v).has_value()) << o.what;

  auto kb = std::make_unique<ScriptKeyboard>("k");
  // The raw pointer is taken before ownership moves to use_keyboard, so the remaining keys can
  // still be counted afterwards.
  ScriptKeyboard* keys = kb.get();
  use_keyboard(std::move(kb));
  // The cursor on row 24 puts the message on that row.
  screen().move_to(1, 24);
  Loan entered = loan;
  // enter_loan_value shows kNumberOutOfRange, waits for the one scripted key and leaves every
  // figure and the mark as they were.
  enter_loan_value(entered, o.key, o.v);
  EXPECT_EQ(entered.Payment, loan.Payment) << o.what;
  EXPECT_EQ(entered.PeriodsPerYear, loan.PeriodsPerYear) << o.what;
  EXPECT_EQ(entered.InitialPrincipal, loan.InitialPrincipal) << o.what;
  EXPECT_EQ(entered.Inconsistent, false) << o.what;
  EXPECT_EQ(screen().line(24), std::string(kNumberOutOfRange)) << o.what;
  EXPECT_EQ(keys->remaining(), 0u);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// With no periods, a payment rescaled by 12 / 0 is infinite for 800 and NaN for 0. 1000 × 1e306 /
// 1e-4 = 1e313 exceeds the largest double, and -1.7e308 × 100 is already minus infinity.
INSTANTIATE_TEST_SUITE_P(
    Values, Overflows,
    ::testing::Values(Overflow{"payment with no periods", 0, 'P', 800},
                      Overflow{"no payment with no periods", 0, 'P', 0},
                      Overflow{"typed overflow", 12, 'L', kInfinity},
                      Overflow{"typed negative overflow", 12, 'T', -kInfinity},
                      Overflow{"not a number", 12, 'I', std::nan("")},
                      Overflow{"payment rescaled past the largest double", 1e306, 'Y', 1e-4},
                      Overflow{"percent of the largest double", 12, 'N', -1.7e308 * 100}));

// R and N rerun the rate solver: the rate 0.05, which disagreed with the payment, is replaced by
// rate_solution's value and the mark is cleared.
TEST(LoanEntry, ClosingCostsAndPointsSolveTheRateAgain) {
  for (int key : {'R', 'N'}) {
    // With an empty script, any wait for a key would run it out.
    use_keyboard(std::make_unique<ScriptKeyboard>(""));
    Loan loan = consistent_defaults();
    loan.YearlyRate = 0.05;  // disagrees with the payment of 1000
    enter_loan_value(loan, key, 3);
    EXPECT_EQ(loan.Inconsistent, false) << static_cast<char>(key);
    EXPECT_NEAR(loan.YearlyRate, rate_solution(loan, RateMode::normal).value, 1e-15);
    // Far above the 0.05 set before, so the rate was worked out again.
    EXPECT_GT(loan.YearlyRate, 0.11);
  }
}

}  // namespace
