// Texts of real numbers and complex values under the display settings.

#include "display/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calc_state.h"

namespace {

constexpr NumberFormat kGen = NumberFormat::kGeneral;
constexpr NumberFormat kFix = NumberFormat::kFixed;
constexpr NumberFormat kSci = NumberFormat::kScientific;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RealCase {
  double value;
  NumberFormat number_format;
  int precision;
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const RealCase& c) {
  return os << std::hexfloat << c.value << std::defaultfloat << " format "
            << static_cast<int>(c.number_format) << " P " << c.precision << " -> " << c.text;
}

class RealText : public ::testing::TestWithParam<RealCase> {
 protected:
  void SetUp() override { reset_calc_state(); }
};

TEST_P(RealText, FollowsNotationAndHalfUpRounding) {
  const RealCase& c = GetParam();
  calc.number_format = c.number_format;
  calc.precision = c.precision;
  EXPECT_EQ(format_number(c.value, calc.settings()), c.text);
}

// The documented table: each value in the three notations at precision 3.
INSTANTIATE_TEST_SUITE_P(
    DocumentedTable, RealText,
    ::testing::Values(RealCase{1.0 / 3, kGen, 3, "0.333"}, RealCase{1.0 / 3, kFix, 3, "0.333"},
                      RealCase{1.0 / 3, kSci, 3, "3.333e-01"}, RealCase{1234.5678, kGen, 3, "1234.568"},
                      RealCase{1234.5678, kFix, 3, "1234.568"}, RealCase{1234.5678, kSci, 3, "1.235e+03"},
                      RealCase{9999.9999, kGen, 3, "10000"}, RealCase{9999.9999, kFix, 3, "10000"},
                      RealCase{9999.9999, kSci, 3, "1e+04"}, RealCase{12345.678, kGen, 3, "1.235e+04"},
                      RealCase{12345.678, kFix, 3, "12345.678"}, RealCase{12345.678, kSci, 3, "1.235e+04"},
                      RealCase{0.0005, kGen, 3, "0"}, RealCase{0.0005, kFix, 3, "0"},
                      RealCase{0.0005, kSci, 3, "5e-04"}, RealCase{0.00005, kGen, 3, "5e-05"},
                      RealCase{0.00005, kFix, 3, "0"}, RealCase{0.00005, kSci, 3, "5e-05"},
                      RealCase{-0.0004, kGen, 3, "-0"}, RealCase{-0.0004, kFix, 3, "-0"},
                      RealCase{-0.0004, kSci, 3, "-4e-04"}, RealCase{1e-100, kGen, 3, "1e-100"},
                      RealCase{1e-100, kFix, 3, "0"}, RealCase{1e-100, kSci, 3, "1e-100"},
                      RealCase{-0.0, kGen, 3, "0"}, RealCase{-0.0, kFix, 3, "0"},
                      RealCase{-0.0, kSci, 3, "0e+00"}, RealCase{0.0, kSci, 3, "0e+00"},
                      RealCase{0.06, kGen, 1, "0"}, RealCase{0.00012, kGen, 1, "0"},
                      RealCase{0.00001, kGen, 1, "1e-05"}, RealCase{1.0 / 3, kGen, 13, "0.3333333333333"},
                      RealCase{kPi, kGen, 13, "3.1415926535898"}, RealCase{0.5, kGen, 3, "0.5"},
                      RealCase{45.0, kGen, 3, "45"}, RealCase{1.0, kSci, 3, "1e+00"}));

// Where a near miss goes wrong: rounding of exact ties and of doubles that
// lie just below a tie, carries that add a digit, the small-value rule, and
// the notation chosen before rounding.
INSTANTIATE_TEST_SUITE_P(RoundingEdges, RealText,
                         ::testing::Values(
                             // Exact ties round up (a round-half-even formatter gives 0.12, 0.2, 1.2e+00).
                             RealCase{0.125, kFix, 2, "0.13"}, RealCase{0.25, kGen, 1, "0.3"},
                             RealCase{1.25, kSci, 1, "1.3e+00"}, RealCase{-2.5, kFix, 1, "-2.5"},
                             RealCase{1023.5, kSci, 2, "1.02e+03"}, RealCase{0.375, kFix, 2, "0.38"},
                             // The doubles nearest to 1.005, 2.675 and 0.0045 lie below the tie and
                             // are cut; the one nearest to 0.0015 lies above it and is raised.
                             RealCase{1.005, kFix, 2, "1"}, RealCase{2.675, kFix, 2, "2.67"},
                             RealCase{0.0045, kFix, 3, "0.004"}, RealCase{0.0015, kFix, 3, "0.002"},
                             // The double nearest to 0.0005 lies just above it, yet stays below 10^-3.
                             RealCase{0.0009, kFix, 3, "0"}, RealCase{0.000999999, kGen, 3, "0"},
                             RealCase{0.001, kFix, 3, "0.001"}, RealCase{0.0005, kFix, 4, "0.0005"},
                             RealCase{0.00097, kFix, 4, "0.001"}, RealCase{0.0009765625, kFix, 3, "0"},
                             RealCase{-1e-100, kFix, 3, "-0"}, RealCase{-0.06, kGen, 1, "-0"},
                             // Carries through every digit.
                             RealCase{9.9996, kSci, 3, "1e+01"}, RealCase{9.99949, kSci, 3, "9.999e+00"},
                             RealCase{99.96, kGen, 1, "100"}, RealCase{0.99999, kFix, 3, "1"},
                             RealCase{9.9999e-5, kSci, 3, "1e-04"}, RealCase{9.99951e99, kSci, 3, "1e+100"},
                             // General notation: the exponent before rounding decides.
                             RealCase{999.99999, kGen, 2, "1000"}, RealCase{1000.0, kGen, 2, "1e+03"},
                             RealCase{0.0001, kGen, 3, "0"}, RealCase{0.0001, kGen, 4, "0.0001"},
                             RealCase{0.00009999, kGen, 4, "9.999e-05"}, RealCase{1234.0, kGen, 3, "1234"},
                             RealCase{-1234.5678, kGen, 3, "-1234.568"}, RealCase{0.1 + 0.2, kGen, 13, "0.3"},
                             RealCase{100.0, kGen, 1, "1e+02"}, RealCase{12.0, kGen, 1, "12"},
                             // Exponents: at least two digits, three when needed, and subnormals.
                             RealCase{1.5e300, kGen, 3, "1.5e+300"}, RealCase{2e-7, kSci, 3, "2e-07"},
                             RealCase{5e-324, kGen, 3, "4.941e-324"},
                             RealCase{2.2250738585072014e-308, kSci, 13, "2.2250738585072e-308"},
                             RealCase{1.7976931348623157e308, kSci, 13, "1.7976931348623e+308"},
                             RealCase{123456.0, kSci, 13, "1.23456e+05"},
                             // Fixed notation writes every integer digit of the binary value.
                             RealCase{1e22, kFix, 3, "10000000000000000000000"},
                             RealCase{1e23, kFix, 3, "99999999999999991611392"},
                             RealCase{18446744073709551616.0, kFix, 1, "18446744073709551616"},
                             RealCase{0.1, kFix, 13, "0.1"}, RealCase{1.0 / 3, kFix, 1, "0.3"},
                             // Values that are not numbers.
                             RealCase{kInf, kGen, 3, "inf"}, RealCase{kInf, kFix, 3, "inf"},
                             RealCase{kInf, kSci, 3, "inf"}, RealCase{-kInf, kGen, 3, "-inf"},
                             RealCase{-kInf, kFix, 3, "-inf"}, RealCase{-kInf, kSci, 3, "-inf"},
                             RealCase{kNaN, kGen, 3, "nan"}, RealCase{kNaN, kFix, 3, "nan"},
                             RealCase{-kNaN, kSci, 3, "nan"}));

TEST(RealText, FixedNotationOfTheLargestDoubleHasAllItsIntegerDigits) {
  std::string text = format_real(1.7976931348623157e308, kFix, 13);
  ASSERT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(300), "124858368");
}

TEST(RealText, PrecisionOutsideItsRangeIsClampedNotTrusted) {
  EXPECT_EQ(format_real(1.0 / 3, kFix, 0), "0.3");
  EXPECT_EQ(format_real(1.0 / 3, kFix, 99), "0.3333333333333");
  EXPECT_EQ(format_real(1.0 / 3, kFix, -5), "0.3");
}

struct ComplexCase {
  Complex z;
  NumberFormat number_format;
  int precision;
  AngleMode angle_mode;
  bool show_complex;
  const char* line;
};

class StackEntryText : public ::testing::TestWithParam<ComplexCase> {
 protected:
  void SetUp() override { reset_calc_state(); }
};

// The stack line is the cartesian text, " = " and the polar text, or the real
// part alone; composing it here keeps the test on the three formatters.
std::string entry_text(Complex z) {
  if (!calc.show_complex) return format_number(z.real(), calc.settings());
  return format_cartesian(z, calc.settings()) + " = " + format_polar(z, calc.settings());
}

TEST_P(StackEntryText, ShowsCartesianAndPolarForms) {
  const ComplexCase& c = GetParam();
  calc.number_format = c.number_format;
  calc.precision = c.precision;
  calc.angle_mode = c.angle_mode;
  calc.show_complex = c.show_complex;
  EXPECT_EQ(entry_text(c.z), c.line) << c.z;
}

constexpr AngleMode kDeg = AngleMode::kDegrees;
constexpr AngleMode kRad = AngleMode::kRadians;
constexpr AngleMode kPiUnits = AngleMode::kPiUnits;

INSTANTIATE_TEST_SUITE_P(
    DocumentedTable, StackEntryText,
    ::testing::Values(ComplexCase{{0, 0}, kGen, 3, kDeg, 1, "(0, 0) = 0 @ 0 degrees"},
                      ComplexCase{{0, 0}, kSci, 3, kDeg, 1, "(0e+00, 0e+00) = 0e+00 @ 0 degrees"},
                      ComplexCase{{1, 1}, kGen, 3, kDeg, 1, "(1, 1) = 1.414 @ 45 degrees"},
                      ComplexCase{{1, 1}, kSci, 3, kDeg, 1, "(1e+00, 1e+00) = 1.414e+00 @ 45 degrees"},
                      ComplexCase{{1, 1}, kFix, 6, kDeg, 1, "(1, 1) = 1.414214 @ 45 degrees"},
                      ComplexCase{{3, 4}, kGen, 3, kRad, 1, "(3, 4) = 5 @ 0.927 rad"},
                      ComplexCase{{3, 4}, kGen, 3, kPiUnits, 1, "(3, 4) = 5 @ 0.295 pi rad"},
                      ComplexCase{{3, 4}, kGen, 3, kDeg, 1, "(3, 4) = 5 @ 53.13 degrees"},
                      ComplexCase{{-1, 0}, kGen, 3, kDeg, 1, "(-1, 0) = 1 @ 180 degrees"},
                      ComplexCase{{0, -1}, kGen, 3, kDeg, 1, "(0, -1) = 1 @ -90 degrees"},
                      ComplexCase{{-2, -2}, kGen, 3, kPiUnits, 1, "(-2, -2) = 2.828 @ -0.75 pi rad"},
                      ComplexCase{{1.5, 2}, kGen, 3, kDeg, 0, "1.5"}));

INSTANTIATE_TEST_SUITE_P(
    AngleAndModulusEdges, StackEntryText,
    ::testing::Values(
        // Zero of any sign has angle 0, although atan2 of signed zeros is +-pi.
        ComplexCase{{-0.0, 0.0}, kGen, 3, kDeg, 1, "(0, 0) = 0 @ 0 degrees"},
        ComplexCase{{-0.0, -0.0}, kGen, 3, kPiUnits, 1, "(0, 0) = 0 @ 0 pi rad"},
        // The angle stays in fixed notation: small angles show as 0 or -0.
        ComplexCase{{1, 1e-20}, kSci, 3, kRad, 1, "(1e+00, 1e-20) = 1e+00 @ 0 rad"},
        ComplexCase{{1, -1e-20}, kGen, 3, kDeg, 1, "(1, -1e-20) = 1 @ -0 degrees"},
        ComplexCase{{-1, 1e-300}, kGen, 13, kDeg, 1, "(-1, 1e-300) = 1 @ 180 degrees"},
        // A negative zero imaginary part still puts a negative value at +180.
        ComplexCase{{-1, -0.0}, kGen, 3, kDeg, 1, "(-1, 0) = 1 @ 180 degrees"},
        ComplexCase{{-1, -0.0}, kGen, 3, kRad, 1, "(-1, 0) = 1 @ 3.142 rad"},
        ComplexCase{{-1, -0.0}, kGen, 3, kPiUnits, 1, "(-1, 0) = 1 @ 1 pi rad"},
        ComplexCase{{-1e-300, -0.0}, kSci, 3, kDeg, 1, "(-1e-300, 0e+00) = 1e-300 @ 180 degrees"},
        ComplexCase{{-1, -1e-300}, kGen, 2, kRad, 1, "(-1, -1e-300) = 1 @ -3.14 rad"},
        ComplexCase{{0, 1}, kSci, 13, kPiUnits, 1, "(0e+00, 1e+00) = 1e+00 @ 0.5 pi rad"},
        // The modulus neither overflows nor underflows.
        ComplexCase{{1e200, 1e200}, kGen, 3, kDeg, 1, "(1e+200, 1e+200) = 1.414e+200 @ 45 degrees"},
        ComplexCase{{3e-200, 4e-200}, kGen, 3, kDeg, 1, "(3e-200, 4e-200) = 5e-200 @ 53.13 degrees"},
        ComplexCase{
            {-1.2e308, -1.2e308}, kSci, 1, kDeg, 1, "(-1.2e+308, -1.2e+308) = 1.7e+308 @ -135 degrees"},
        // Beyond the largest double the modulus is infinite.
        ComplexCase{{1.7e308, 1.7e308}, kGen, 3, kDeg, 1, "(1.7e+308, 1.7e+308) = inf @ 45 degrees"},
        // Infinite and undefined parts are shown, never a crash.
        ComplexCase{{kInf, 0}, kGen, 3, kDeg, 1, "(inf, 0) = inf @ 0 degrees"},
        ComplexCase{{-kInf, kInf}, kFix, 3, kDeg, 1, "(-inf, inf) = inf @ 135 degrees"},
        ComplexCase{{kNaN, 1}, kGen, 3, kRad, 1, "(nan, 1) = nan @ nan rad"},
        ComplexCase{{kNaN, kInf}, kSci, 3, kDeg, 0, "nan"}));

}  // namespace
