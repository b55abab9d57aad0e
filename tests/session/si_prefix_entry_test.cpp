// Numbers typed with SI prefixes while eng is the number format, through the
// real command loop; in every other format the same keys do what they always
// did.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct Result {
  Complex x;
  Complex y;
  AngleMode angle_mode = AngleMode::kDegrees;
};

struct KeysCase {
  const char* keys;  // typed after 1 Enter, so that x and y show what was pushed
  Result in_eng;
  Result elsewhere;
};

std::ostream& operator<<(std::ostream& os, const KeysCase& c) { return os << c.keys; }

Complex polar(double magnitude, double angle) {
  return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

void expect_result(const std::string& keys, const Result& want) {
  SCOPED_TRACE(keys);
  Session s;
  s.type(keys);
  EXPECT_FALSE(s.run());
  EXPECT_NEAR(calc.stack[0].real(), want.x.real(), 1e-12 * std::abs(want.x));
  EXPECT_NEAR(calc.stack[0].imag(), want.x.imag(), 1e-12 * std::abs(want.x));
  EXPECT_EQ(calc.stack[1], want.y);
  EXPECT_EQ(calc.angle_mode, want.angle_mode);
}

class TypedInEng : public ::testing::TestWithParam<KeysCase> {};

TEST_P(TypedInEng, ReadsPrefixesInEngAndNowhereElse) {
  const KeysCase& c = GetParam();
  expect_result(std::string("eng<enter>1<enter>") + c.keys, c.in_eng);
  expect_result(std::string("1<enter>") + c.keys, c.elsewhere);
}

constexpr AngleMode kPi_ = AngleMode::kPiUnits;

INSTANTIATE_TEST_SUITE_P(
    Table, TypedInEng,
    ::testing::Values(KeysCase{"4.7k<enter>", {{4700, 0}, {1, 0}}, {{4.7, 0}, {1, 0}}},
                      KeysCase{"100p<enter>", {{1e-10, 0}, {1, 0}}, {{100, 0}, {1, 0}, kPi_}},
                      KeysCase{"4k7<enter>", {{4700, 0}, {1, 0}}, {{1, 0}, {0, 0}}},
                      KeysCase{"2u2<enter>", {{2.2e-6, 0}, {1, 0}}, {{1, 0}, {0, 0}}},
                      KeysCase{"1M5<enter>", {{1.5e6, 0}, {1, 0}}, {{1, 0}, {0, 0}}},
                      KeysCase{"1k,-2.2m<enter>", {{1000, -0.0022}, {1, 0}}, {{1, 0}, {1, 0}}},
                      KeysCase{"4.7kd30<enter>", {polar(4700, kPi / 6), {1, 0}}, {{4.7, 0}, {1, 0}}},
                      KeysCase{"2.2k/", {{1 / 2200.0, 0}, {0, 0}}, {{2.2, 0}, {1, 0}}},
                      KeysCase{"4k7*", {{4700, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
                      KeysCase{"4p0.5<enter>", {polar(4, kPi / 2), {1, 0}}, {polar(4, kPi / 2), {1, 0}}},
                      KeysCase{"100p*", {{1e-10, 0}, {0, 0}}, {{100, 0}, {1, 0}, kPi_}},
                      KeysCase{"1E<enter>", {{1e18, 0}, {1, 0}}, {{1, 0}, {1, 0}}},
                      KeysCase{"1E3<enter>", {{1000, 0}, {1, 0}}, {{1000, 0}, {1, 0}}},
                      KeysCase{"3m<enter>", {{0.003, 0}, {1, 0}}, {{3, 0}, {1, 0}}},
                      // Kilo as components are marked, in capitals too.
                      KeysCase{"10K<enter>", {{10000, 0}, {1, 0}}, {{10, 0}, {1, 0}}},
                      KeysCase{"4K7<enter>", {{4700, 0}, {1, 0}}, {{1, 0}, {0, 0}}},
                      KeysCase{"2.2K/", {{1 / 2200.0, 0}, {0, 0}}, {{2.2, 0}, {1, 0}}},
                      // R is the separator of the polar form in radians, never a prefix.
                      KeysCase{"4R7<enter>", {polar(4, 7), {1, 0}}, {polar(4, 7), {1, 0}}},
                      // One command letter after a prefix runs as ever.
                      KeysCase{"1kr<enter>", {{1000, 0}, {1, 0}, AngleMode::kRadians}, {{1, 0}, {1, 0}}}));

// Letters after a prefix that are no form and no command: in eng the line is
// refused with a message that names them, and nothing is pushed; outside eng
// the same keys do what they always did.
struct UnreadCase {
  const char* keys;   // typed after 1 Enter
  const char* named;  // the message's first line
  Result elsewhere;
};

std::ostream& operator<<(std::ostream& os, const UnreadCase& c) { return os << c.keys; }

class UnreadInEng : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadInEng, IsRefusedAloudAndPushesNothing) {
  const UnreadCase& c = GetParam();
  Session s;
  s.type(std::string("eng<enter>1<enter>") + c.keys);
  EXPECT_FALSE(s.run());  // waiting for the key that ends the message
  EXPECT_EQ(calc.stack[0], (Complex{1, 0}));
  EXPECT_EQ(calc.stack[1], (Complex{0, 0}));
  const std::string text = s.text();
  EXPECT_NE(text.find(std::string(c.named) + "\nHit any key to continue.."), std::string::npos) << text;
  expect_result(std::string("1<enter>") + c.keys, c.elsewhere);
}

TEST_P(UnreadInEng, OneKeyEndsTheMessageAndTheNextLineRuns) {
  const UnreadCase& c = GetParam();
  Session s;
  s.type(std::string("eng<enter>1<enter>") + c.keys + " 2<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(calc.stack[0], (Complex{2, 0}));
  EXPECT_EQ(calc.stack[1], (Complex{1, 0}));
  EXPECT_EQ(s.text().find("Hit any key"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadInEng,
    ::testing::Values(UnreadCase{"1meg<enter>",
                                 "\"eg\" after 1m is no form or command in eng: nothing pushed.",
                                 {{1, 0}, {1, 0}}},
                      UnreadCase{"4.7uF<enter>",
                                 "\"F\" after 4.7u is no form or command in eng: nothing pushed.",
                                 {{4.7, 0}, {1, 0}}},
                      UnreadCase{"10kohm<enter>",
                                 "\"ohm\" after 10k is no form or command in eng: nothing pushed.",
                                 {{10, 0}, {1, 0}}},
                      UnreadCase{"10K ohm<enter>",
                                 "\"ohm\" after 10K is no form or command in eng: nothing pushed.",
                                 {{10, 0}, {1, 0}}},
                      UnreadCase{"2.2kdeg<enter>",
                                 "\"deg\" after 2.2k is no form or command in eng: nothing pushed.",
                                 {{2.2, 0}, {1, 0}}},
                      UnreadCase{"1,2nF<enter>",
                                 "\"F\" after 2n is no form or command in eng: nothing pushed.",
                                 {{1, 2}, {1, 0}}},
                      UnreadCase{"100pF*",
                                 "\"F\" after 100p is no form or command in eng: nothing pushed.",
                                 {{100, 0}, {1, 0}, kPi_}}));

TEST(TypedInEng, TheScreenShowsTheValueAsEngWritesIt) {
  Session s;
  s.type("eng<enter>4k7<enter>100n<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(7), "(4.7k, 0) = 4.7k @ 0 degrees");
  EXPECT_EQ(s.line(8), "(100n, 0) = 100n @ 0 degrees");
}

// A macro types what a user types: its lines read the same way.
TEST(TypedInEng, LinesThatAMacroPlaysReadPrefixesToo) {
  Session s;
  s.type("recordmacro<enter><f2>4k7<enter>2u2*<esc>eng<enter><f2>");
  EXPECT_FALSE(s.run());
  EXPECT_NEAR(calc.stack[0].real(), 4700 * 2.2e-6, 1e-15);
}

}  // namespace
