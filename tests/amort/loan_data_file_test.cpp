// The loan data file: its exact text, reading by position, and what damaged
// text does to the figures.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "amort/loan_data_file.h"

namespace {

// The default loan with the given payment and, as a fraction, the APR that the rate solver gives
// the default loan.
Loan defaults_with_payment(double payment) {
  Loan loan;
  loan.Payment = payment;
  loan.YearlyRateAPR = 0.11893324080130559;
  return loan;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LoanDataFile, TheDefaultsGiveEightLinesOf35Characters) {
  // The solver's payment 1000.00038 is written as 1000, since values keep six significant digits.
  std::string text = loan_data_text(defaults_with_payment(1000.0003833702771852));
  EXPECT_EQ(text,
            "Nyears                           30\n"
            "PeriodsPerYear                   12\n"
            "YearlyRate                 0.116271\n"
            "YearlyRateAPR              0.118933\n"
            "InitialPrincipal             100000\n"
            "Payment                        1000\n"
            "PrepaidClosingCosts            1000\n"
            "ClosingCostsPoints             0.01\n");
  // Each line is a key left-aligned in 20 characters followed by a value right-aligned in 15.
  for (const std::string& line : lines_of(text)) EXPECT_EQ(line.size(), 35u) << line;
}

struct Notation {
  double value;
  const char* field;  // the 15 characters after the key
};

void PrintTo(const Notation& c, std::ostream* os) { *os << c.value; }

class DataNotation : public ::testing::TestWithParam<Notation> {};

TEST_P(DataNotation, ValuesAreSixDigitGeneralRightAligned) {
  Loan loan;
  loan.Nyears = GetParam().value;
  EXPECT_EQ(lines_of(loan_data_text(loan))[0].substr(20), GetParam().field);
}

// Six digits round 123456.7 to 123457 and -1.234567e-100 to -1.23457e-100, whose 13 characters
// leave two spaces of padding.
INSTANTIATE_TEST_SUITE_P(
    Values, DataNotation,
    ::testing::Values(Notation{1e6, "          1e+06"}, Notation{1.5e-5, "        1.5e-05"},
                      Notation{0.0001, "         0.0001"}, Notation{123456.7, "         123457"},
                      Notation{-17.992148, "       -17.9921"}, Notation{1e300, "         1e+300"},
                      Notation{-1.234567e-100, "  -1.23457e-100"}));

// Nyears 17.992148 goes out as 17.9921 and comes back as that, so a round trip keeps six digits
// only, while all eight figures are read.
TEST(LoanDataFile, ReadingBackRestoresTheFiguresToSixDigits) {
  Loan written = defaults_with_payment(1000.0003833702771852);
  written.Nyears = 17.992148076821588;
  Loan read;
  read.Inconsistent = false;
  EXPECT_EQ(read_loan_figures(loan_data_text(written), read), 8);
  EXPECT_EQ(read.Payment, 1000);  // not the solver's 1000.00038
  EXPECT_EQ(read.Nyears, 17.9921);
  EXPECT_EQ(read.YearlyRate, 0.116271);
  EXPECT_EQ(read.YearlyRateAPR, 0.118933);
  EXPECT_EQ(read.InitialPrincipal, 100000);
  EXPECT_EQ(read.ClosingCostsPoints, 0.01);
  EXPECT_EQ(read.Inconsistent, false);  // the mark is not part of the file
}

// The reader takes whitespace-separated pairs of a skipped word and a number, in the order Nyears,
// PeriodsPerYear, YearlyRate, YearlyRateAPR, InitialPrincipal, Payment, PrepaidClosingCosts,
// ClosingCostsPoints. Blank lines, tabs and line ends don't matter, so "Z 5 W 6 V 8" on one line
// fills three figures.
TEST(LoanDataFile, LinesAreReadByPositionWhateverTheirKeys) {
  Loan loan;
  int read =
      read_loan_figures("Payment 7\nNyears 1\nX 2\nY 3\n  InitialPrincipal\t\t4\n\n\nZ 5 W 6 V 8\n", loan);
  EXPECT_EQ(read, 8);
  EXPECT_EQ(loan.Nyears, 7);
  EXPECT_EQ(loan.PeriodsPerYear, 1);
  EXPECT_EQ(loan.YearlyRate, 2);
  EXPECT_EQ(loan.YearlyRateAPR, 3);
  EXPECT_EQ(loan.InitialPrincipal, 4);
  EXPECT_EQ(loan.Payment, 5);
  EXPECT_EQ(loan.PrepaidClosingCosts, 6);
  EXPECT_EQ(loan.ClosingCostsPoints, 8);
}

// One damaged text, with the count the reader should report and the first two figures it should
// leave.
struct Damaged {
  const char* what;
  const char* text;
  int read;        // figures taken from the text
  double nyears;   // the first figure afterwards
  double periods;  // the second
};

void PrintTo(const Damaged& c, std::ostream* os) { *os << c.what; }

class DamagedFiles : public ::testing::TestWithParam<Damaged> {};

// Figures before the first bad value are taken, the rest keep their defaults, and the loan ends
// marked inconsistent.
TEST_P(DamagedFiles, KeepTheFiguresFromTheFirstBadValueOn) {
  const Damaged& d = GetParam();
  Loan loan;
  Loan defaults;
  EXPECT_EQ(read_loan_figures(d.text, loan), d.read) << d.what;
  EXPECT_EQ(loan.Nyears, d.nyears) << d.what;
  EXPECT_EQ(loan.PeriodsPerYear, d.periods) << d.what;
  // No case reaches the eighth figure, so it keeps its default each time.
  EXPECT_EQ(loan.ClosingCostsPoints, defaults.ClosingCostsPoints) << d.what;
  EXPECT_EQ(loan.Inconsistent, true) << d.what;
}

// A value below the smallest double reads as 0 and counts, so the next figure, 4, is read too. A
// value beyond the largest double, inf, nan, a key glued to its number or letters after a value
// stop the reading at that figure.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedFiles,
    ::testing::Values(Damaged{"empty", "", 0, 30, 12}, Damaged{"blank", " \n\t\n", 0, 30, 12},
                      Damaged{"ends after a key", "Nyears", 0, 30, 12},
                      Damaged{"ends after one line", "Nyears 20\n", 1, 20, 12},
                      Damaged{"a word for a number", "Nyears twenty\nPeriodsPerYear 4\n", 0, 30, 12},
                      Damaged{"second value bad", "Nyears 20\nPeriodsPerYear -\n", 1, 20, 12},
                      Damaged{"infinity", "Nyears inf\nPeriodsPerYear 4\n", 0, 30, 12},
                      Damaged{"not a number", "Nyears nan\n", 0, 30, 12},
                      Damaged{"beyond the largest double", "Nyears 20\nPeriods 1e999\n", 1, 20, 12},
                      Damaged{"below the smallest double", "Nyears 1e-999\nPeriods 4\n", 2, 0, 4},
                      Damaged{"a key glued to its value", "Nyears20\nPeriodsPerYear 4\n", 0, 30, 12},
                      Damaged{"text after a value", "Nyears 20years\nPeriods 4\n", 1, 20, 12},
                      Damaged{"NUL bytes", "Nyears\0 20\n", 0, 30, 12}));

// A 5000-character word is skipped like any key, and 42 still lands in Nyears.
TEST(LoanDataFile, AVeryLongKeyIsPassedOver) {
  Loan loan;
  std::string text = std::string(5000, 'K') + " 42\n";
  EXPECT_EQ(read_loan_figures(text, loan), 1);
  EXPECT_EQ(loan.Nyears, 42);
}

}  // namespace
