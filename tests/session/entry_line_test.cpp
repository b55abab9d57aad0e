// The entry line through the real command loop: number entry forms, immediate
// keys, Enter, Backspace, ESC and quitting.

#include <gtest/gtest.h>

#include <cmath>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct PushCase {
  const char* keys;
  double re;
  double im;
};

class NumberEntry : public ::testing::TestWithParam<PushCase> {};

// run returns false unless the session quits, so every form must push without ending the program.
TEST_P(NumberEntry, PushesTheValueOntoX) {
  const PushCase& c = GetParam();
  Session s;
  s.type(c.keys);
  EXPECT_FALSE(s.run());
  EXPECT_NEAR(calc.stack[0].real(), c.re, 1e-12) << c.keys;
  EXPECT_NEAR(calc.stack[0].imag(), c.im, 1e-12) << c.keys;
}

// The letter after the modulus selects polar entry in degrees (d or D), pi units (p) or radians
// (r): 4p0.5 is about (0, 4), and a negative modulus flips the point, so -4d90 gives about (0,
// -4).
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberEntry,
    ::testing::Values(PushCase{"39<enter>", 39, 0}, PushCase{"1.2,-1.4<enter>", 1.2, -1.4},
                      PushCase{"1.2 , -1.4<enter>", 1.2, -1.4},
                      PushCase{"4D2.3<enter>", 4 * std::cos(kPi * 2.3 / 180), 4 * std::sin(kPi * 2.3 / 180)},
                      PushCase{"4p0.5<enter>", 4 * std::cos(kPi * 0.5), 4.0},
                      PushCase{"4r-0.3<enter>", 4 * std::cos(0.3), -4 * std::sin(0.3)},
                      PushCase{"-2.5e3<enter>", -2500, 0}, PushCase{".5<enter>", 0.5, 0},
                      PushCase{"-4d90<enter>", -4 * std::cos(kPi / 2), -4.0}));

// 7 and an empty Enter give 7, 7; typing 12 and erasing both digits leaves the line empty again,
// so Enter duplicates a third time.
TEST(EntryLine, EmptyEnterDuplicatesXAlsoAfterErasingEveryCharacter) {
  Session s;
  s.type("7<enter><enter>12<bs><bs><enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(7, 0));
  EXPECT_EQ(calc.stack[2], Complex(7, 0));
  EXPECT_EQ(calc.stack[3], Complex(0, 0));
}

TEST(EntryLine, BackspaceOnEmptyLineDoesNothing) {
  Session s;
  s.type("<bs><bs>5<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

// angle_mode is set after the Session is built so the d command is seen changing it back to
// degrees.
TEST(EntryLine, NumberFollowedByCharacterRunsItAsCommand) {
  Session s;
  s.type("3d<enter>");
  calc.angle_mode = AngleMode::kRadians;
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(3, 0));
  EXPECT_EQ(calc.angle_mode, AngleMode::kDegrees);
}

// The text after the blank is ignored, so only 3 is pushed.
TEST(EntryLine, TwoNumbersWithBlankPushTheFirstOnly) {
  Session s;
  s.type("3 4<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(3, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

TEST(EntryLine, TextAfterTheCommandCharacterIsDropped) {
  Session s;
  s.type("5<enter>2i*");  // pushes 2 and i; the * is not run
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(0, 1));
  EXPECT_EQ(calc.stack[1], Complex(2, 0));
  EXPECT_EQ(calc.stack[2], Complex(5, 0));
}

// Neither i nor x is a separator between parts, so neither line pushes anything.
TEST(EntryLine, ComplexWithUnknownSeparatorPushesNothing) {
  Session s;
  s.type("2i3<enter>4x2<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(0, 0));
}

// The $ is not added to the line, so the digits join as 12.
TEST(EntryLine, DollarFromKeyboardIsNeverAdded) {
  Session s;
  s.type("1$2<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(12, 0));
}

TEST(EntryLine, EscCancelsTheLine) {
  Session s;
  s.type("123<esc>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(0, 0));
}

// Only 79 ones are kept, about 1.11e78; the tolerance allows for rounding to a double.
TEST(EntryLine, OverlongLineKeepsItsFirst79Characters) {
  Session s;
  s.type(std::string(200, '1') + "<enter>");
  s.run();
  EXPECT_NEAR(calc.stack[0].real(), 1.1111111111111111e78, 1e63);
}

// A q after a number does not quit, and the 3 is pushed; a lone Q makes run return true.
TEST(EntryLine, QuitEndsTheProgramButNumberWithQDoesNot) {
  Session a;
  a.type("3q<enter>");
  EXPECT_FALSE(a.run());
  EXPECT_EQ(calc.stack[0], Complex(3, 0));
  Session b;
  b.type("Q<enter>");
  EXPECT_TRUE(b.run());
}

TEST(EntryLine, ExtendedKeyWithoutMacroChangesNothing) {
  Session s;
  s.type("4<enter><0x3b>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(4, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

// Keys marked as typed ahead are thrown away, so only the 5 is entered.
TEST(EntryLine, TypedAheadKeysAreDiscardedAtTheStartOfAPass) {
  Session s;
  s.type("<ahead>99<enter></ahead>5<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

}  // namespace
