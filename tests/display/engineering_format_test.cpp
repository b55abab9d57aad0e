// Engineering notation: significant digits, a mantissa from 1 to below 1000
// and the SI prefix of its power of 1000.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "display/number_format.h"

namespace {

constexpr NumberFormat kEng = NumberFormat::kEngineering;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct EngCase {
  double value;
  int precision;
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const EngCase& c) {
  return os << std::hexfloat << c.value << std::defaultfloat << " (" << c.value << ") P " << c.precision
            << " -> " << c.text;
}

class EngineeringText : public ::testing::TestWithParam<EngCase> {};

TEST_P(EngineeringText, WritesSignificantDigitsAndThePrefix) {
  const EngCase& c = GetParam();
  EXPECT_EQ(format_real(c.value, kEng, c.precision), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPrefix, EngineeringText,
    ::testing::Values(EngCase{4.7e-24, 3, "4.7y"}, EngCase{22e-21, 3, "22z"}, EngCase{330e-18, 3, "330a"},
                      EngCase{1.5e-15, 3, "1.5f"}, EngCase{47e-12, 3, "47p"}, EngCase{100e-9, 3, "100n"},
                      EngCase{100e-6, 3, "100u"}, EngCase{2.2e-3, 3, "2.2m"}, EngCase{1.5, 3, "1.5"},
                      EngCase{4700, 3, "4.7k"}, EngCase{12.3e6, 3, "12.3M"}, EngCase{2.4e9, 3, "2.4G"},
                      EngCase{1e12, 3, "1T"}, EngCase{3.3e15, 3, "3.3P"}, EngCase{1e18, 3, "1E"},
                      EngCase{7e21, 3, "7Z"}, EngCase{999e24, 3, "999Y"},
                      // Powers of ten whose doubles lie a little below them round up.
                      EngCase{1e-24, 3, "1y"}, EngCase{1e-21, 3, "1z"}, EngCase{0.001, 3, "1m"},
                      EngCase{1000, 3, "1k"}, EngCase{1, 3, "1"}, EngCase{999, 3, "999"},
                      EngCase{0.0000265, 3, "26.5u"}));

INSTANTIATE_TEST_SUITE_P(BeyondThePrefixesAndTheEndsOfTheDoubles, EngineeringText,
                         ::testing::Values(EngCase{1e-25, 3, "100e-27"}, EngCase{999e-27, 3, "999e-27"},
                                           EngCase{1e27, 3, "1e+27"}, EngCase{1.5e300, 3, "1.5e+300"},
                                           EngCase{5e-324, 3, "4.94e-324"},
                                           EngCase{2.2250738585072014e-308, 13, "22.25073858507e-309"},
                                           EngCase{1.7976931348623157e308, 3, "180e+306"},
                                           EngCase{1.7976931348623157e308, 13, "179.7693134862e+306"}));

INSTANTIATE_TEST_SUITE_P(
    RoundingAndCarries, EngineeringText,
    ::testing::Values(
        // A carry to 1000 moves to the next prefix, also across the ends of the prefixes.
        EngCase{999.95, 4, "1k"}, EngCase{999.5, 3, "1k"}, EngCase{999.4, 3, "999"}, EngCase{99.95, 3, "100"},
        EngCase{0.9995, 3, "1"}, EngCase{999.95e-6, 4, "1m"}, EngCase{999.5e-24, 3, "1z"},
        EngCase{999.96e24, 4, "1e+27"}, EngCase{999.96e-27, 4, "1y"}, EngCase{9.99949, 4, "9.999"},
        // Ties round up; the double nearest to 2.675 lies below its tie and is cut.
        EngCase{0.125, 2, "130m"}, EngCase{1.25, 2, "1.3"}, EngCase{2.675, 3, "2.67"},
        // Fewer digits than the mantissa's integer part: zeros fill it.
        EngCase{12345678, 1, "10M"}, EngCase{456789, 1, "500k"}, EngCase{150, 1, "200"},
        EngCase{0.000999, 1, "1m"}, EngCase{1234, 2, "1.2k"}, EngCase{12345, 2, "12k"},
        EngCase{123456, 2, "120k"}, EngCase{12345678, 5, "12.346M"},
        // Thirteen digits; trailing zeros dropped.
        EngCase{1.0 / 3, 13, "333.3333333333m"}, EngCase{kPi, 13, "3.14159265359"}, EngCase{0.1, 13, "100m"},
        EngCase{4.7e3, 13, "4.7k"}));

INSTANTIATE_TEST_SUITE_P(SignsZerosAndNonNumbers, EngineeringText,
                         ::testing::Values(EngCase{-4700, 3, "-4.7k"}, EngCase{-0.0022, 3, "-2.2m"},
                                           EngCase{-999.5, 3, "-1k"}, EngCase{-1e-30, 3, "-1e-30"},
                                           EngCase{0.0, 3, "0"}, EngCase{-0.0, 3, "0"}, EngCase{0.0, 13, "0"},
                                           EngCase{kInf, 3, "inf"}, EngCase{-kInf, 3, "-inf"},
                                           EngCase{kNaN, 3, "nan"}));

TEST(EngineeringTextLimits, PrecisionOutsideItsRangeIsClamped) {
  EXPECT_EQ(format_real(12345678, kEng, 0), "10M");
  EXPECT_EQ(format_real(1.0 / 3, kEng, 99), "333.3333333333m");
}

// The digits of a text: significant digits (no point, no leading or trailing
// zeros) and the decimal exponent of the first one.
struct Digits {
  std::string digits;
  int exponent = 0;
  bool operator==(const Digits&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Digits& d) {
  return os << d.digits << " x10^" << d.exponent;
}

Digits digits_of_mantissa(std::string_view mantissa, int power) {
  Digits d;
  const std::size_t point = mantissa.find('.');
  const std::string_view integer = mantissa.substr(0, point);
  d.exponent = static_cast<int>(integer.size()) - 1 + power;
  for (char c : mantissa)
    if (c != '.') d.digits += c;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

// "d.ddde+XX"
Digits digits_of_scientific(const std::string& text) {
  const std::size_t e = text.find('e');
  return digits_of_mantissa(text.substr(0, e), std::stoi(text.substr(e + 1)));
}

// "ddd.dddP" or "ddd.ddde+XX"
Digits digits_of_engineering(const std::string& text) {
  static constexpr std::string_view kPrefixes = "yzafpnum kMGTPEZY";
  const std::size_t e = text.find('e');
  if (e != std::string::npos) {
    const int power = std::stoi(text.substr(e + 1));
    EXPECT_EQ(power % 3, 0) << text;
    return digits_of_mantissa(text.substr(0, e), power);
  }
  const char last = text.back();
  const std::size_t prefix = kPrefixes.find(last);
  if (last >= '0' && last <= '9') return digits_of_mantissa(text, 0);
  EXPECT_NE(prefix, std::string_view::npos) << text;
  return digits_of_mantissa(text.substr(0, text.size() - 1), 3 * (static_cast<int>(prefix) - 8));
}

// Scientific notation at P - 1 decimals shows P significant digits under the
// same rounding rule: the two texts must carry the same digits and exponent,
// and the engineering mantissa must lie in 1 to below 1000.
TEST(EngineeringTextLimits, CarriesTheDigitsOfScientificNotationForRandomDoubles) {
  std::mt19937_64 random(20240620);
  for (int i = 0; i < 20000; ++i) {
    double v;
    do {
      const std::uint64_t bits = random();
      std::memcpy(&v, &bits, sizeof v);
    } while (!std::isfinite(v) || v == 0);
    const int precision = 2 + static_cast<int>(random() % 12);
    const std::string eng = format_real(std::fabs(v), kEng, precision);
    const std::string sci = format_real(std::fabs(v), NumberFormat::kScientific, precision - 1);
    ASSERT_EQ(digits_of_engineering(eng), digits_of_scientific(sci)) << eng << " vs " << sci;
    const std::size_t integer_digits = std::min(eng.find_first_not_of("0123456789"), eng.size());
    ASSERT_GE(integer_digits, 1u) << eng;
    ASSERT_LE(integer_digits, 3u) << eng;
    ASSERT_EQ(format_real(-std::fabs(v), kEng, precision), "-" + eng);
  }
}

struct EngEntryCase {
  Complex z;
  int precision;
  AngleMode angle_mode;
  const char* cartesian;
  const char* polar;
};

class EngineeringEntry : public ::testing::TestWithParam<EngEntryCase> {};

// Both forms use the notation for the parts and the modulus; the angle is
// written as in every format, fixed at the precision, never with a prefix.
TEST_P(EngineeringEntry, WritesPartsAndModulusInItAndTheAngleFixed) {
  const EngEntryCase& c = GetParam();
  reset_calc_state();
  calc.number_format = kEng;
  calc.precision = c.precision;
  calc.angle_mode = c.angle_mode;
  EXPECT_EQ(format_cartesian(c.z, calc), c.cartesian);
  EXPECT_EQ(format_polar(c.z, calc), c.polar);
  EXPECT_EQ(polar_text(c.z, {kEng, c.precision, c.angle_mode}), c.polar);
}

constexpr AngleMode kDeg = AngleMode::kDegrees;
constexpr AngleMode kPi = AngleMode::kPiUnits;

INSTANTIATE_TEST_SUITE_P(
    Table, EngineeringEntry,
    ::testing::Values(
        EngEntryCase{{100e-6, 0}, 3, kDeg, "(100u, 0)", "100u @ 0 degrees"},
        EngEntryCase{{4700, -0.0022}, 3, kDeg, "(4.7k, -2.2m)", "4.7k @ -0 degrees"},
        EngEntryCase{{4700, -0.0022}, 7, kDeg, "(4.7k, -2.2m)", "4.7k @ -0.0000268 degrees"},
        EngEntryCase{{3, 4}, 3, kDeg, "(3, 4)", "5 @ 53.13 degrees"},
        EngEntryCase{{3, 4}, 3, AngleMode::kRadians, "(3, 4)", "5 @ 0.927 rad"},
        EngEntryCase{{3, 4}, 3, kPi, "(3, 4)", "5 @ 0.295 pi rad"},
        // 1d-0.5: half a degree is not 500 milli-degrees.
        EngEntryCase{{0.9999619230641713, -0.008726535498373935}, 3, kDeg, "(1, -8.73m)", "1 @ -0.5 degrees"},
        EngEntryCase{
            {0.9999619230641713, -0.008726535498373935}, 4, kPi, "(1, -8.727m)", "1 @ -0.0028 pi rad"},
        EngEntryCase{{-1, 0}, 3, kDeg, "(-1, 0)", "1 @ 180 degrees"},
        EngEntryCase{{-1, 0}, 1, kDeg, "(-1, 0)", "1 @ 180 degrees"},
        EngEntryCase{{0, 0}, 3, kDeg, "(0, 0)", "0 @ 0 degrees"},
        EngEntryCase{{1e200, 1e200}, 3, kDeg, "(100e+198, 100e+198)", "141e+198 @ 45 degrees"},
        EngEntryCase{{kNaN, 1}, 3, kDeg, "(nan, 1)", "nan @ nan degrees"}));

// The other formats keep their angles in fixed notation too.
TEST(EngineeringEntryLimits, OtherFormatsKeepTheAngleFixed) {
  const Complex z{4700, -0.0022};
  EXPECT_EQ(polar_text(z, {NumberFormat::kScientific, 3, kDeg}), "4.7e+03 @ -0 degrees");
  EXPECT_EQ(polar_text(z, {NumberFormat::kGeneral, 3, kDeg}), "4700 @ -0 degrees");
  EXPECT_EQ(polar_text({3, 4}, {NumberFormat::kFixed, 3, kDeg}), "5 @ 53.13 degrees");
}

}  // namespace
