// Money fields: rounding to whole cents, commas, parentheses, the width, and
// the general form above a thousand million.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

#include "amort/show_money.h"
#include "console/console.h"
#include "console/script_keyboard.h"

namespace {

struct Money {
  double amount;
  const char* text;
};

// Printing just the amount lets a failing case be named by the value it tested.
void PrintTo(const Money& c, std::ostream* os) { *os << c.amount; }

class MoneyFields : public ::testing::TestWithParam<Money> {};

TEST_P(MoneyFields, ShowTheAmountInItsField) {
  const Money& m = GetParam();
  EXPECT_EQ(money_text(m.amount, 12), m.text) << m.amount;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyFields,
    ::testing::Values(Money{0, "        0.00"}, Money{877.5716, "      877.57"},
                      Money{100000, "  100,000.00"}, Money{-2000, "   (2,000.00)"},
                      Money{1234567.891, "  1,234,567.89"}, Money{999.996, "    1,000.00"},
                      Money{2e9, "2e+09"},
                      // Cents: raised only when the rest of the fraction passes one half.
                      Money{0.5, "        0.50"}, Money{0.125, "        0.13"}, Money{0.994, "        0.99"},
                      Money{0.995, "        1.00"}, Money{1.0049, "        1.00"},
                      Money{9.999, "       10.00"}, Money{999999.995, "  1,000,000.00"},
                      Money{-0.001, "       (0.00)"}, Money{-877.5716, "     (877.57)"},
                      Money{12.34, "       12.34"}, Money{1000, "    1,000.00"},
                      Money{999.99, "      999.99"}, Money{1e9, "  1,000,000,000.00"},
                      Money{-1e9, " (1,000,000,000.00)"}, Money{1000000001, "1e+09"},
                      Money{-2.5e10, "-2.5e+10"}, Money{std::numeric_limits<double>::infinity(), "inf"},
                      Money{-std::numeric_limits<double>::infinity(), "-inf"}));

// Only the presence of "nan" is checked, so the sign and padding of the result are left open.
TEST(MoneyField, NotANumberIsShownNotCrashedOn) {
  std::string text = money_text(std::nan(""), 12);
  EXPECT_NE(text.find("nan"), std::string::npos);
}

TEST(MoneyField, AWiderFieldPadsOnTheLeft) {
  EXPECT_EQ(money_text(877.5716, 15), "         877.57");
  EXPECT_EQ(money_text(877.5716, 3), "  877.57");  // never fewer than the digits
}

// The keyboard is set before the screen is used, with an empty script.
TEST(MoneyField, IsWrittenAtTheCursor) {
  use_keyboard(std::make_unique<ScriptKeyboard>(""));
  screen().move_to(5, 3);
  show_money(-2000, 12);
  EXPECT_EQ(screen().line(3), "       (2,000.00)");
  // The cursor ends just past the 13 characters that the negative field takes.
  EXPECT_EQ(screen().column(), 5 + 13);
}

}  // namespace
