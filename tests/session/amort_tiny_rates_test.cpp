// Tiny interest rates through the loan screen: every figure right to the
// cent, no interest that is not there, and no APR of its own.

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "session.h"

namespace {

std::string label(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

// 120,000 over 120 months with no closing costs: at 1e-10 % a year the whole
// interest is 0.0000006, at 1e-6 % it is 0.00605.
const std::string kLoan = "R0<enter>N0<enter>L120000<enter>T10<enter>";
const std::string kAtE10 = kLoan + "I0.0000000001<enter>p";
const std::string kAtE6 = kLoan + "I0.000001<enter>p";

struct Shown {
  const char* what;
  std::string keys;
  int row;
  std::string text;
};

void PrintTo(const Shown& c, std::ostream* os) { *os << c.what; }

class TinyRates : public ::testing::TestWithParam<Shown> {};

TEST_P(TinyRates, ShowTheFiguresToTheCent) {
  const Shown& c = GetParam();
  Session s;
  s.type("amort<enter>" + c.keys);
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(c.row), c.text) << c.what << ": " << c.keys;
  // No refusal or caution waits below the figures.
  EXPECT_EQ(s.line(24), "") << c.what;
  EXPECT_EQ(s.line(25), "") << c.what;
}

const std::string kNoInterest =
    label("loan - closing costs ") + "  120,000.00   net interest (loan life)         0.00";
const std::string kAprIsTheRate = label("Interest ") + "       0.000%   (APR =  0.000%)";

INSTANTIATE_TEST_SUITE_P(
    Loans, TinyRates,
    ::testing::Values(
        Shown{"payment at 1e-10 %", kAtE10, 4, label("Payment(monthly) ") + "    1,000.00"},
        Shown{"net interest at 1e-10 %", kAtE10, 9, kNoInterest},
        Shown{"APR at 1e-10 %", kAtE10, 2, kAprIsTheRate},
        Shown{"payment at 1e-6 %", kAtE6, 4, label("Payment(monthly) ") + "    1,000.00"},
        Shown{"net interest at 1e-6 %", kAtE6, 9,
              label("loan - closing costs ") + "  120,000.00   net interest (loan life)         0.01"},
        Shown{"APR at 1e-6 %", kAtE6, 2, kAprIsTheRate},
        // 1.3e-17 % a year is 1.08e-20 a month, just above the guard.
        Shown{"payment at the smallest rate", kLoan + "I1.3e-17<enter>p", 4,
              label("Payment(monthly) ") + "    1,000.00"},
        Shown{"net interest at the smallest rate", kLoan + "I1.3e-17<enter>p", 9, kNoInterest},
        Shown{"APR at the smallest rate", kLoan + "I1.3e-17<enter>p", 2, kAprIsTheRate},
        Shown{"term at 1e-10 %", kAtE10 + "T5<enter>t", 3,
              label("Term ") + "          10    figures are consistant"},
        Shown{"loan amount at 1e-10 %", kAtE10 + "L1<enter>l", 1, label("Loan amount ") + "  120,000.00"},
        Shown{"rate at 1e-6 %", kAtE6 + "I5<enter>i", 2, kAprIsTheRate},
        // With the default closing costs of 1 point and 1,000, 117,800 is
        // repaid by 120 payments of 1,000.000000005: an APR of 0.368187 %
        // (mpmath.findroot at 40 digits).
        Shown{"APR with closing costs at 1e-10 %", "L120000<enter>T10<enter>I0.0000000001<enter>p", 2,
              label("Interest ") + "       0.000%   (APR =  0.368%)"}));

}  // namespace
