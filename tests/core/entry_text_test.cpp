// The copied text of a value reads back through the entry line's scan to the
// same bits.

#include "core/entry_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/number_entry.h"
#include "random_double.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
  Complex z;
  const char* text;
};

class EntryText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EntryText, IsTheShortestReadBackForm) { EXPECT_EQ(entry_text(GetParam().z), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Table, EntryText,
    ::testing::Values(TextCase{{1.5, -2}, "1.5,-2"}, TextCase{{0.1 / 3, 0}, "0.03333333333333333"},
                      TextCase{{4700, -0.0022}, "4700,-0.0022"}, TextCase{{100e-6, 0}, "1e-4"},
                      TextCase{{0.001, 0}, "1e-3"}, TextCase{{0.01, 0}, "0.01"}, TextCase{{123, 0}, "123"},
                      TextCase{{1e21, 0}, "1e21"}, TextCase{{1e-6, 0}, "1e-6"},
                      TextCase{{1e-7, 2e22}, "1e-7,2e22"}, TextCase{{5e-324, 0}, "5e-324"},
                      TextCase{{1.7976931348623157e308, 0}, "1.7976931348623157e308"},
                      TextCase{{0.1 + 0.2, 0}, "0.30000000000000004"}, TextCase{{0, 1}, "0,1"},
                      TextCase{{0, 0}, "0"}, TextCase{{-0.0, 0}, "-0"}, TextCase{{3, -0.0}, "3,-0"},
                      TextCase{{kInf, 0}, "inf"}, TextCase{{-kInf, kNaN}, "-inf,nan"}));

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random bit patterns (every exponent, subnormals, both zeros), with the
// imaginary part +0 a quarter of the time.
TEST(EntryTextRoundTrip, RandomDoublesReadBackBitForBit) {
  std::mt19937_64 random(20240621);
  for (int i = 0; i < 100000; ++i) {
    const double re = random() % 50 == 0 ? -0.0 : random_double(random);
    const double im = random() % 4 == 0 ? 0.0 : random_double(random);
    const std::string text = entry_text({re, im});
    SCOPED_TRACE(text);
    // No key that would end the line or be dropped by it, and short enough for it.
    ASSERT_EQ(text.find_first_of("*/+_?}$ "), std::string::npos);
    ASSERT_LE(text.size(), 79u);
    // In eng too, where numbers may carry SI prefixes.
    for (NumberReading reading : {NumberReading::kDecimal, NumberReading::kSiPrefixes}) {
      const EntryScan scan = scan_entry_line(text, reading);
      ASSERT_TRUE(scan.number);
      ASSERT_FALSE(scan.command);
      const EntryNumber& number = *scan.number;
      if (im == 0 && !std::signbit(im)) {
        ASSERT_FALSE(number.separator);
      } else {
        ASSERT_EQ(number.separator, ',');
        ASSERT_TRUE(same_bits(number.b.value(), im)) << number.b.value();
      }
      ASSERT_TRUE(same_bits(number.a.value(), re)) << number.a.value();
    }
  }
}

// The shortest scientific text that reads back, found digit count by digit
// count, with the exponent written as the copy writes it.
std::string shortest_scientific(double v) {
  for (int digits = 1;; ++digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
    if (!same_bits(std::strtod(text, nullptr), v)) continue;
    std::string s = text;
    const std::size_t mark = s.find('e');
    return s.substr(0, mark) + "e" + std::to_string(std::stoi(s.substr(mark + 1)));
  }
}

// Each part is as short as the shortest scientific text, or shorter when
// plain digits are (1e21 against 123 or 0.5).
TEST(EntryTextRoundTrip, NoPartIsLongerThanTheShortestScientificText) {
  std::mt19937_64 random(20240622);
  for (int i = 0; i < 5000; ++i) {
    const double v = random_double(random);
    const std::string text = entry_text({v, 0});
    EXPECT_LE(text.size(), shortest_scientific(v).size()) << text << " vs " << shortest_scientific(v);
  }
  for (double v : {0.5, 123.0, 1e21, 8140178227117427712.0, 1e-7, 0.1 / 3})
    EXPECT_LE(entry_text({v, 0}).size(), shortest_scientific(v).size()) << v;
}

}  // namespace
