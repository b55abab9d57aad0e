// The exact decimal expansion of doubles and half-up rounding of digit strings.

#include "display/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The known significant digits of one value, with exponent as the power of ten of the first digit:
// 1234.5678 is "1234…", 3, and 0.5 is "5", -1.
struct ExpansionCase {
  double value;
  const char* digits;
  int exponent;
};

class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, GivesEveryDigitOfTheBinaryValue) {
  const ExpansionCase& c = GetParam();
  // Trailing zeros are never part of digits, so 10.0 gives "1" with exponent 1.
  DecimalDigits d = exact_decimal_digits(c.value);
  EXPECT_EQ(d.digits, c.digits);
  EXPECT_EQ(d.exponent, c.exponent);
}

// 0.1 and 1234.5678 show the stored binary value, not the typed decimal. 9007199254740993 cannot
// be held exactly, so its nearest double, 2^53, is what gets expanded.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, Expansion,
    ::testing::Values(ExpansionCase{1.0, "1", 0}, ExpansionCase{10.0, "1", 1}, ExpansionCase{0.5, "5", -1},
                      ExpansionCase{0.0009765625, "9765625", -4},
                      ExpansionCase{1234.5678, "1234567800000000033833202905952930450439453125", 3},
                      ExpansionCase{0.1, "1000000000000000055511151231257827021181583404541015625", -1},
                      ExpansionCase{1e23, "99999999999999991611392", 22},
                      ExpansionCase{18446744073709551616.0, "18446744073709551616", 19},
                      ExpansionCase{9007199254740993.0, "9007199254740992", 15}));

// denorm_min is 2^-1074. Its expansion has 751 significant digits, the first at 10^-324, and ends
// in 5, like every negative power of two.
TEST(Expansion, SmallestSubnormalHasItsSevenHundredFiftyOneDigits) {
  DecimalDigits d = exact_decimal_digits(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(d.exponent, -324);
  EXPECT_EQ(d.digits.size(), 751u);
  EXPECT_EQ(d.digits.substr(0, 17), "49406564584124654");
  EXPECT_EQ(d.digits.back(), '5');
}

// The C library prints doubles exactly when asked for enough digits; any
// disagreement over a spread of magnitudes is a fault in the expansion.
TEST(Expansion, AgreesWithTheExactDigitsOfTheCLibrary) {
  std::mt19937_64 random(20240611);
  // Read as bit patterns, this range covers every positive finite double, from the smallest
  // subnormal to the largest.
  std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFFull);
  std::vector<char> buffer(1200);
  for (int n = 0; n < 3000; ++n) {
    std::uint64_t b = bits(random);
    double v;
    std::memcpy(&v, &b, sizeof v);
    // %.800e prints 801 significant digits, more than the 767 any double can have, so the output
    // is the whole exact expansion padded with zeros.
    std::snprintf(buffer.data(), buffer.size(), "%.800e", v);
    std::string text(buffer.data());
    const std::size_t e = text.find('e');
    // The point after the first digit is dropped, then trailing zeros are stripped: "1.2500e+00"
    // becomes "125".
    std::string expected = text.substr(0, 1) + text.substr(2, e - 2);
    expected.erase(expected.find_last_not_of('0') + 1);
    DecimalDigits d = exact_decimal_digits(v);
    ASSERT_EQ(d.digits, expected) << std::hexfloat << v;
    ASSERT_EQ(d.exponent, std::stoi(text.substr(e + 1))) << std::hexfloat << v;
  }
}

// The first digits of the exact expansion, cut: compared with the whole
// expansion for values whose digits hold long runs of zeros or nines right
// after a short prefix (where a rounding carry would hide), for values that
// are exactly short decimals, and for random bit patterns.
DecimalDigits cut(DecimalDigits d, int count) {
  // The digits are cut without rounding, then stripped of trailing zeros to match the form of the
  // expansion; the exponent is unchanged. For example, 0.1 cut to 5 digits gives "10000", which
  // becomes "1".
  if (d.digits.size() > static_cast<std::size_t>(count)) d.digits.resize(static_cast<std::size_t>(count));
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

std::vector<double> awkward_values() {
  std::vector<double> values = {0.1,
                                0.3,
                                1e23,
                                9.5,
                                0.5,
                                1.5,
                                3,
                                45,
                                1234.5,
                                0.0009765625,
                                9007199254740993.0,
                                0.9999999999999999,
                                999999999999999.9,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                1152921504606846976.0};
  // Each power of ten from 1e-320 to 1e308 is used, along with some multiples, each with its
  // neighbours one step below and above. Values that overflow to infinity are skipped in the test.
  for (int e = -320; e <= 308; ++e) {
    const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    for (double v : {p, 5 * p, 9.9995 * p, 1.25 * p}) {
      values.push_back(v);
      values.push_back(std::nextafter(v, 0.0));
      values.push_back(std::nextafter(v, 2 * v + 1));
    }
  }
  // Every k/1024 is exactly a short decimal, so its expansion ends soon after the point.
  for (int k = 1; k < 3000; ++k) values.push_back(k / 1024.0);
  return values;
}

TEST(LeadingDigits, AreTheExactExpansionCut) {
  std::mt19937_64 random(20240612);
  std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFFull);
  std::vector<double> values = awkward_values();
  for (int n = 0; n < 3000; ++n) {
    std::uint64_t b = bits(random);
    double v;
    std::memcpy(&v, &b, sizeof v);
    values.push_back(v);
  }
  // The counts sit around the 15 to 17 digits of a double, and 767 is the longest possible
  // expansion.
  const int counts[] = {1, 2, 5, 15, 16, 17, 20, 28, 60, 320, 767};
  for (double v : values) {
    // !(v > 0) also rejects NaN, along with zeros and negatives.
    if (!(v > 0) || !std::isfinite(v)) continue;
    const DecimalDigits exact = exact_decimal_digits(v);
    for (int count : counts) {
      const DecimalDigits want = cut(exact, count);
      const DecimalDigits got = leading_decimal_digits(v, count);
      ASSERT_EQ(got.digits, want.digits) << std::hexfloat << v << " count " << count;
      ASSERT_EQ(got.exponent, want.exponent) << std::hexfloat << v << " count " << count;
    }
  }
}

// A digit string and its exponent, the number of digits to keep, and the expected result.
struct RoundCase {
  const char* digits;
  int exponent;
  int keep;
  const char* rounded;
  int rounded_exponent;
};

class HalfUp : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfUp, RoundsOnTheFirstCutDigit) {
  const RoundCase& c = GetParam();
  DecimalDigits d{c.digits, c.exponent};
  round_half_up(d, c.keep);
  EXPECT_EQ(d.digits, c.rounded);
  EXPECT_EQ(d.exponent, c.rounded_exponent);
}

// Only the first cut digit counts: for "1249999" kept to 2, the 4 gives "12" whatever follows it.
// A carry out of every digit gives "1" and zeros with the exponent raised by one, as "999" at 5
// becomes "100" at 6. A string shorter than keep is padded with zeros: "3" becomes "3000".
INSTANTIATE_TEST_SUITE_P(Cases, HalfUp,
                         ::testing::Values(RoundCase{"125", 0, 2, "13", 0},
                                           RoundCase{"1249999", 0, 2, "12", 0}, RoundCase{"15", 0, 1, "2", 0},
                                           RoundCase{"999", 5, 2, "100", 6},
                                           RoundCase{"995", -3, 2, "100", -2},
                                           RoundCase{"994", 0, 2, "99", 0}, RoundCase{"3", 2, 4, "3000", 2},
                                           RoundCase{"19999", 0, 4, "2000", 0}));

}  // namespace
