/*
 * Checks scan_double, which reads a decimal number from a string starting at a given offset,
 * against the C library's strtod. The helper compares both the end position and the bit pattern of
 * the value with strtod's, so signed zeros, infinities from overflow and zeros from underflow must
 * agree exactly. Fixed lists cover the edges of the double range and the region around 15 digits
 * and 10^22. Two seeded random generators build long and short decimal texts. A last table checks
 * where scanning stops and which texts are refused.
 */
#include "core/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// strtod is how numbers have always been read; every value must stay
// bit for bit what it gives, overflow and underflow included.
void expect_as_strtod(const std::string& text) {
  SCOPED_TRACE(text);
  ScanResult r = scan_double(text, 0);
  // Every text handed to this helper is one strtod reads, so a refusal ends the check here, before
  // end and value are compared.
  ASSERT_TRUE(r.ok);
  char* end = nullptr;
  const double expected = std::strtod(text.c_str(), &end);
  // r.end is an index into text, compared with the number of characters strtod consumed, found as
  // the distance from the start of the string to its end pointer.
  EXPECT_EQ(r.end, static_cast<std::size_t>(end - text.c_str()));
  // Bytes are compared rather than using ==, so that -0 and +0, which == holds equal, must also
  // agree.
  EXPECT_EQ(std::memcmp(&r.value, &expected, sizeof expected), 0) << r.value << " vs " << expected;
}

TEST(ScanDouble, ValuesMatchStrtodAtTheEdgesOfTheRange) {
  for (const char* text : {"0",
                           "-0",
                           "+0",
                           "+1.5",
                           "-1.5",
                           "1.",
                           ".5",
                           "-.5",
                           "00012.50",
                           "1e308",
                           "1.7976931348623157e308",
                           "1.7976931348623159e308",
                           "1e309",
                           "-1e309",
                           "1e-307",
                           "2.2250738585072011e-308",
                           "4.9e-324",
                           "2.4703282292062327e-324",
                           "2.4703282292062328e-324",
                           "1e-400",
                           "-1e-400",
                           "0e999999",
                           "1e-99999999999999999999",
                           "1e99999999999999999999",
                           "9007199254740993",
                           "0.1000000000000000055511151231257827021181583404541015625",
                           "123456789012345678901234567890123456789e-20",
                           "1E5",
                           "1e+5",
                           "1e-5"}) {
    expect_as_strtod(text);
  }
}

TEST(ScanDouble, RandomDecimalTextsMatchStrtod) {
  // A fixed seed gives the same 20000 texts on every run, so a failing text can be reproduced.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(0, 25);
  std::uniform_int_distribution<int> exponent(-340, 340);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // Each sign has its own coin, so both can be added together; the prefix check below removes
    // the first of the pair.
    if (coin(random) == 0) text += '-';
    if (coin(random) == 1) text += '+';
    const int whole = length(random);
    for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + digit(random));
    if (coin(random) != 0) {
      text += '.';
      const int fraction = length(random);
      for (int k = 0; k < fraction; ++k) text += static_cast<char>('0' + digit(random));
    }
    // When both digit runs come out empty, the text could be "", "-" or "-."; appending 7 makes
    // sure there is a digit, so "-." becomes "-.7".
    if (text.find_first_of("0123456789") == std::string::npos) text += '7';
    if (coin(random) != 0) text += "e" + std::to_string(exponent(random));
    // rfind with position 0 tests for a prefix. strtod reads no number after two signs, so the
    // first sign is erased: "-+12" becomes "+12".
    if (text.rfind("+-", 0) == 0 || text.rfind("-+", 0) == 0) text.erase(0, 1);
    expect_as_strtod(text);
    // The loop stops at the first mismatch, so one fault cannot flood the log with thousands of
    // failures.
    if (testing::Test::HasFailure()) break;
  }
}

// Numbers as people type them, few digits and small exponents, are worked
// out apart from the long ones: they too must be strtod's to the bit, at the
// edges of 15 digits and of 10^22 and across them.
TEST(ScanDouble, ShortDecimalTextsMatchStrtod) {
  for (const char* text : {"4.7e3",
                           "0.0022",
                           "2.2e-3",
                           "100e-9",
                           "1e-7",
                           "1e22",
                           "1e-22",
                           "1e23",
                           "1e-23",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000000000000001",
                           "999999999999999e22",
                           "999999999999999e-22",
                           "-0",
                           "-0.0e5",
                           "0.1",
                           "-3.3e-6",
                           "00000000000000000000012.5",
                           "4.e3",
                           ".5e1",
                           "1.5e0007"}) {
    expect_as_strtod(text);
  }
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(0, 9);
  // Up to nine digits on each side of the point, with exponents within ±30, keeps the texts short
  // but still crosses 15 digits and 10^22.
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int i = 0; i < 200000; ++i) {
    std::string text = coin(random) == 0 ? "-" : "";
    const int whole = length(random);
    for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + digit(random));
    text += '.';
    const int fraction = length(random);
    for (int k = 0; k < fraction; ++k) text += static_cast<char>('0' + digit(random));
    // A point with no digits on either side becomes ".5".
    if (whole + fraction == 0) text += '5';
    if (coin(random) != 0) text += "e" + std::to_string(exponent(random));
    expect_as_strtod(text);
    if (testing::Test::HasFailure()) break;
  }
}

TEST(ScanDouble, StopsWhereDecimalNotationEnds) {
  struct Case {
    const char* text;
    bool ok;
    std::size_t end;
    double value;
  };
  // "  3/" shows that leading spaces are skipped and counted in end (3). "1e" and "1e+" end before
  // the e because no exponent digits follow it. "0x10" reads only the 0. inf, nan, a lone sign or
  // point, and "+.e5", which has no digit, are all refused.
  for (const Case& c : {Case{"  3/", true, 3, 3.0}, Case{"1e", true, 1, 1.0}, Case{"1e+", true, 1, 1.0},
                        Case{"2.5e3x", true, 5, 2500.0}, Case{"inf", false, 0, 0.0},
                        Case{"nan", false, 0, 0.0}, Case{"0x10", true, 1, 0.0}, Case{"-", false, 0, 0.0},
                        Case{".", false, 0, 0.0}, Case{"+.e5", false, 0, 0.0}}) {
    SCOPED_TRACE(c.text);
    ScanResult r = scan_double(c.text, 0);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.end, c.end);
    // The value is compared only when the text was accepted.
    if (c.ok) {
      EXPECT_EQ(r.value, c.value);
    }
  }
}

}  // namespace
