// The amortization table: how many lines, and what each line holds.

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>
#include <string>
#include <vector>

#include "amort/amortization_table.h"
#include "amort/loan_solvers.h"

namespace {

// Keeps the default figures but stores the payment that payment_solution works out for them, so
// the table starts from a loan whose figures agree.
Loan solved_defaults() {
  Loan loan;
  loan.Payment = payment_solution(loan).value;
  return loan;
}

// getline splits at each newline, so a last line without one still counts and a final newline adds
// no empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines 1 and 13 as worked out apart from this program: the schedule of the
// default loan run in mpmath at 40 digits and printed with Python's "%g".
TEST(AmortizationTable, TheDefaultLoanGivesTheKnownLines) {
  std::vector<std::string> lines = lines_of(amortization_table_text(solved_defaults()));
  ASSERT_EQ(lines.size(), 360u);
  // Columns are the payment number, years elapsed (1 / 12), principal part, interest part, balance
  // before the payment and interest paid before it: 31.0754 + 968.925 = 1000.
  EXPECT_EQ(lines[0], "1\t0.0833333\t31.0754\t968.925\t100000\t0");
  EXPECT_EQ(lines[12], "13\t1.08333\t34.8875\t965.113\t99606.6\t11606.6");
  // Only the start is checked: the 360th payment falls at year 30 and its principal part begins
  // with 9.
  EXPECT_EQ(lines[359].substr(0, 8), "360\t30\t9");
}

TEST(AmortizationTable, EachLineFollowsFromTheOneBefore) {
  Loan loan = solved_defaults();
  loan.Payment = 1000;  // round figures keep the arithmetic readable
  loan.YearlyRate = 0.12;
  loan.InitialPrincipal = 50000;
  std::vector<std::string> lines = lines_of(amortization_table_text(loan));
  // 1 % a month: 500 interest, 500 principal; then 495 and 505.
  EXPECT_EQ(lines[0], "1\t0.0833333\t500\t500\t50000\t0");
  EXPECT_EQ(lines[1], "2\t0.166667\t505\t495\t49500\t500");
  // 48995 = 49500 - 505, 489.95 is 1 % of it, and 995 = 500 + 495.
  EXPECT_EQ(lines[2], "3\t0.25\t510.05\t489.95\t48995\t995");
}

struct Count {
  double years;
  double periods;
  long long lines;
};

void PrintTo(const Count& c, std::ostream* os) { *os << c.years << " years, " << c.periods << " a year"; }

class LineCounts : public ::testing::TestWithParam<Count> {};

// Traced from the cases: 30.5 years count as 30 (360 lines) and 0.9 years as none, but the periods
// are not cut first: 2 × 2.5 gives 5 and 3 × 0.9 = 2.7 gives 2.
TEST_P(LineCounts, WholeYearsTimesPeriodsCutTowardZero) {
  Loan loan = solved_defaults();
  loan.Nyears = GetParam().years;
  loan.PeriodsPerYear = GetParam().periods;
  EXPECT_EQ(amortization_line_count(loan), GetParam().lines);
  // Only short tables are built, and then the text has as many lines as the count.
  if (GetParam().lines <= 400) {
    EXPECT_EQ(static_cast<long long>(lines_of(amortization_table_text(loan)).size()), GetParam().lines);
  }
}

// Negative years or periods give no lines, and a count above kMostTableLines, as 1e6 × 1.00001, is
// reported as kMostTableLines + 1.
INSTANTIATE_TEST_SUITE_P(Terms, LineCounts,
                         ::testing::Values(Count{30, 12, 360}, Count{30.5, 12, 360}, Count{0.9, 12, 0},
                                           Count{30, 0, 0}, Count{2, 2.5, 5}, Count{3, 0.9, 2},
                                           Count{-5, 12, 0}, Count{5, -12, 0}, Count{1e6, 1, 1000000},
                                           Count{1e6, 1.00001, kMostTableLines + 1},
                                           Count{1e300, 12, kMostTableLines + 1}));

TEST(AmortizationTable, PaymentNumbersBeyondSixteenBitsAreWrittenAsTheyAre) {
  Loan loan = solved_defaults();
  loan.Nyears = 1;
  loan.PeriodsPerYear = 40000;
  std::vector<std::string> lines = lines_of(amortization_table_text(loan));
  ASSERT_EQ(lines.size(), 40000u);
  // Index 32767 holds payment 32768, one past the largest 16-bit signed number.
  EXPECT_EQ(lines[32767].substr(0, 6), "32768\t");
  EXPECT_EQ(lines[39999].substr(0, 8), "40000\t1\t");
}

TEST(AmortizationTable, ATooLongTableIsNotBuilt) {
  Loan loan = solved_defaults();
  loan.Nyears = 1e300;
  // 1e300 years is over kMostTableLines, so no text is built.
  EXPECT_EQ(amortization_table_text(loan), "");
}

}  // namespace
