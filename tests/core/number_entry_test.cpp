// The one scanner of entry lines, in both its readings: decimal notation in
// every number format but eng, and SI prefixes besides in eng. Each line's
// reading is given as the line without prefixes that reads, outside eng, to
// the same value bit for bit, and the command character that runs after it.

#include "core/number_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

namespace {

// What a line does: the value it pushes, written as a line without prefixes
// ("4700", "1000,-0.0022", "4700d30"; nullptr when the number entry pushes
// nothing, as 4x2 does), and the command character after it (0 for none).
// A line that does not begin with a number is a word: kWord.
struct Reading {
  const char* value;
  char command = 0;
  bool word = false;
};
const Reading kWord{nullptr, 0, true};

struct LineCase {
  const char* line;
  Reading in_eng;
  Reading elsewhere;  // as every line has always read
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << '"' << c.line << '"'; }

bool same_value(std::optional<Complex> a, std::optional<Complex> b) {
  if (!a || !b) return !a && !b;
  return std::memcmp(&*a, &*b, sizeof(Complex)) == 0;
}

std::string shown(std::optional<Complex> v) {
  if (!v) return "nothing";
  char text[80];
  std::snprintf(text, sizeof text, "(%.17g, %.17g)", v->real(), v->imag());
  return text;
}

void expect_reading(const char* line, NumberReading reading, const Reading& want) {
  const EntryScan scan = scan_entry_line(line, reading);
  if (want.word) {
    EXPECT_FALSE(scan.number) << "a number was read";
    EXPECT_EQ(scan.word, line);
    return;
  }
  ASSERT_TRUE(scan.number) << "no number was read";
  const EntryScan classic = scan_entry_line(want.value ? want.value : "4x2", NumberReading::kDecimal);
  ASSERT_TRUE(classic.number) << want.value;
  const std::optional<Complex> expected = classic.number->value();
  EXPECT_TRUE(same_value(scan.number->value(), expected))
      << shown(scan.number->value()) << " pushed instead of " << shown(expected);
  EXPECT_EQ(scan.command.value_or(0), want.command);
}

class SiPrefixLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SiPrefixLine, ReadsScaledInEngAndAsEverOtherwise) {
  const LineCase& c = GetParam();
  {
    SCOPED_TRACE("in eng");
    expect_reading(c.line, NumberReading::kSiPrefixes, c.in_eng);
  }
  {
    SCOPED_TRACE("outside eng");
    expect_reading(c.line, NumberReading::kDecimal, c.elsewhere);
  }
}

// Every prefix eng writes, one power of 1000 apart.
INSTANTIATE_TEST_SUITE_P(
    EachPrefix, SiPrefixLine,
    ::testing::Values(LineCase{"1y", {"1e-24"}, {"1", 'y'}}, LineCase{"1z", {"1e-21"}, {"1", 'z'}},
                      LineCase{"1a", {"1e-18"}, {"1", 'a'}}, LineCase{"1f", {"1e-15"}, {"1", 'f'}},
                      LineCase{"1p", {"1e-12"}, {"1", 'p'}}, LineCase{"1n", {"1e-9"}, {"1", 'n'}},
                      LineCase{"1u", {"1e-6"}, {"1", 'u'}}, LineCase{"1m", {"1e-3"}, {"1", 'm'}},
                      LineCase{"1k", {"1e3"}, {"1", 'k'}}, LineCase{"1M", {"1e6"}, {"1", 'M'}},
                      LineCase{"1G", {"1e9"}, {"1", 'G'}}, LineCase{"1T", {"1e12"}, {"1", 'T'}},
                      LineCase{"1P", {"1e15"}, {"1", 'P'}}, LineCase{"1E", {"1e18"}, {"1", 'E'}},
                      LineCase{"1Z", {"1e21"}, {"1", 'Z'}}, LineCase{"1Y", {"1e24"}, {"1", 'Y'}},
                      // Case as written, but kilo also in capitals as components are
                      // marked; no lower-case giga.
                      LineCase{"1K", {"1e3"}, {"1", 'K'}}, LineCase{"1g", {"1", 'g'}, {"1", 'g'}}));

// The value is the decimal typed, correctly rounded: 2.2m is the double of
// 0.0022, not 2.2 times 0.001, and 100n that of 1e-7, not 100 times 1e-9.
INSTANTIATE_TEST_SUITE_P(
    Values, SiPrefixLine,
    ::testing::Values(LineCase{"4.7k", {"4700"}, {"4.7", 'k'}}, LineCase{"100n", {"1e-7"}, {"100", 'n'}},
                      LineCase{"100p", {"1e-10"}, {"100", 'p'}}, LineCase{"1M", {"1e6"}, {"1", 'M'}},
                      LineCase{"2.2m", {"0.0022"}, {"2.2", 'm'}}, LineCase{"-47k", {"-47000"}, {"-47", 'k'}},
                      LineCase{"3.3u", {"3.3e-6"}, {"3.3", 'u'}}, LineCase{".5k", {"500"}, {".5", 'k'}},
                      LineCase{"5.k", {"5000"}, {"5.", 'k'}}, LineCase{"  4.7k", {"4700"}, {"4.7", 'k'}},
                      LineCase{"999Y", {"999e24"}, {"999", 'Y'}}, LineCase{"0.5y", {"0.5e-24"}, {"0.5", 'y'}},
                      // The prefix follows at once: after a blank it is a character.
                      LineCase{"4.7 k", {"4.7", 'k'}, {"4.7", 'k'}},
                      // Never after an exponent.
                      LineCase{"1e3k", {"1e3", 'k'}, {"1e3", 'k'}}));

// The resistor code: the prefix in place of the point.
INSTANTIATE_TEST_SUITE_P(
    ResistorCode, SiPrefixLine,
    ::testing::Values(LineCase{"4k7", {"4700"}, {nullptr}}, LineCase{"2u2", {"2.2e-6"}, {nullptr}},
                      LineCase{"1M5", {"1.5e6"}, {nullptr}}, LineCase{"-4k7", {"-4700"}, {nullptr}},
                      LineCase{"4m75", {"4.75e-3"}, {nullptr}}, LineCase{"10k0", {"10000"}, {nullptr}},
                      LineCase{"1k234567890123456789", {"1.234567890123456789e3"}, {nullptr}},
                      LineCase{"4k7*", {"4700", '*'}, {nullptr, '*'}}, LineCase{"4K7", {"4700"}, {nullptr}},
                      LineCase{"10K", {"1e4"}, {"10", 'K'}},
                      // A number with a point of its own takes no digits after its prefix.
                      LineCase{"4.7k5", {"4700", '5'}, {nullptr}},
                      // No digits before the prefix: no number.
                      LineCase{"k7", kWord, kWord}));

// Every number form, and a command character after the number.
INSTANTIATE_TEST_SUITE_P(Forms, SiPrefixLine,
                         ::testing::Values(LineCase{"1k,-2.2m", {"1000,-0.0022"}, {"1", 'k'}},
                                           LineCase{"4.7kd30", {"4700d30"}, {"4.7", 'k'}},
                                           LineCase{"1kR0.5", {"1000r0.5"}, {"1", 'k'}},
                                           LineCase{"4k7p0.5", {"4700p0.5"}, {nullptr, 'p'}},
                                           LineCase{"1mp-0.25", {"0.001p-0.25"}, {"1", 'm'}},
                                           LineCase{"2k , 3k", {"2000,3000"}, {"2", 'k'}},
                                           LineCase{"1,4k7", {"1,4700"}, {"1,4", 'k'}},
                                           LineCase{"2.2k/", {"2200", '/'}, {"2.2", 'k'}},
                                           LineCase{"1k,2k*", {"1000,2000", '*'}, {"1", 'k'}},
                                           LineCase{"4.7kd30_", {"4700d30", '_'}, {"4.7", 'k'}},
                                           LineCase{"3.3kx2", {nullptr}, {"3.3", 'k'}}));

// p is pico unless a number follows it, where it keeps its polar meaning.
INSTANTIATE_TEST_SUITE_P(
    PicoOrPolar, SiPrefixLine,
    ::testing::Values(LineCase{"4p0.5", {"4p0.5"}, {"4p0.5"}}, LineCase{"4p7", {"4p7"}, {"4p7"}},
                      LineCase{"1p 2", {"1p2"}, {"1p2"}}, LineCase{"4P-0.5", {"4p-0.5"}, {"4p-0.5"}},
                      LineCase{"4p.5", {"4p.5"}, {"4p.5"}}, LineCase{"100p*", {"1e-10", '*'}, {"100", 'p'}},
                      LineCase{"1pd30", {"1e-12d30"}, {"1", 'p'}},
                      LineCase{"1,2p", {"1,2e-12"}, {"1,2", 'p'}},
                      LineCase{"1,2p3", {"1,2", 'p'}, {"1,2", 'p'}},
                      LineCase{"100pp", {"1e-10", 'p'}, {"100", 'p'}},
                      LineCase{"100pp0.5", {"1e-10p0.5"}, {"100", 'p'}}));

// E is exa unless a digit or a sign follows it, where it marks the exponent.
INSTANTIATE_TEST_SUITE_P(
    ExaOrExponent, SiPrefixLine,
    ::testing::Values(LineCase{"1E5", {"1e5"}, {"1e5"}}, LineCase{"1E-3", {"1e-3"}, {"1e-3"}},
                      LineCase{"1E+", {"1", 'E'}, {"1", 'E'}}, LineCase{"1E-", {"1", 'E'}, {"1", 'E'}},
                      LineCase{"2.5E*", {"2.5e18", '*'}, {"2.5", 'E'}},
                      LineCase{"1Ek", {"1e18", 'k'}, {"1", 'E'}}, LineCase{"1E,2", {"1e18,2"}, {"1", 'E'}},
                      LineCase{"1e", {"1", 'e'}, {"1", 'e'}},
                      LineCase{"1k2E", {"1200", 'E'}, {nullptr, 'E'}}));

// Lines that are no number entry, and command letters that are no prefix.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, SiPrefixLine,
    ::testing::Values(LineCase{"k", kWord, kWord}, LineCase{"m", kWord, kWord}, LineCase{"p", kWord, kWord},
                      LineCase{"sin", kWord, kWord}, LineCase{"", kWord, kWord}, LineCase{"-k", kWord, kWord},
                      LineCase{"3d", {"3", 'd'}, {"3", 'd'}}, LineCase{"3q", {"3", 'q'}, {"3", 'q'}},
                      LineCase{"3 4", {"3", '4'}, {"3", '4'}}, LineCase{"2i*", {"2", 'i'}, {"2", 'i'}},
                      LineCase{"4x2", {nullptr}, {nullptr}},
                      LineCase{"4d2.3*", {"4d2.3", '*'}, {"4d2.3", '*'}}));

// The letters after a number with a prefix, which the command loop refuses
// unless they are one command letter; never outside eng, where no number has
// a prefix.
struct LettersCase {
  const char* line;
  const char* letters;  // in eng
};

TEST(LettersAfterPrefix, AreTheRunAfterThePrefixedNumberThatNoFormTakes) {
  const LettersCase cases[] = {
      {"1meg", "eg"},  {"4.7uF", "F"},   {"10kohm", "ohm"}, {"10K ohm", "ohm"}, {"4.7uF*", "F"},
      {"1kd", "d"},    {"1kdeg", "deg"}, {"3.3kx2", "x"},   {"1,2nF", "F"},     {"1k,2nF", "F"},
      {"1Ek", "k"},    {"1k2E", "E"},    {"4k7R", "R"},     {"1kd30x", ""},     {"1kd30mx", "x"},
      {"4.7kd30", ""}, {"4.7k", ""},     {"4.7k/", ""},     {"4.7k 5", ""},     {"10ohm", ""},
      {"4R7", ""},     {"4r7ohm", ""},   {"1,2ohm", ""},    {"100p0.5x", ""},   {"1e3kohm", ""},
      {"4.7k_", ""},   {"sin", ""},      {"1k,2", ""},
  };
  for (const LettersCase& c : cases) {
    EXPECT_EQ(scan_entry_line(c.line, NumberReading::kSiPrefixes).letters_after_prefix, c.letters) << c.line;
    EXPECT_EQ(scan_entry_line(c.line, NumberReading::kDecimal).letters_after_prefix, "") << c.line;
  }
}

}  // namespace
