// The angle of the polar text through the real command loop: a negative real
// value stands at +180 degrees whatever the sign of its zero imaginary part,
// in the stack view and in the memory view alike. Polar entries and dtoa at
// whole quarter turns are exact.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct AngleCase {
  const char* name;
  const char* keys;
  const char* x_line;      // the line of x, the last of the four stack lines
  const char* memory_row;  // row 4, register 0
};

std::ostream& operator<<(std::ostream& os, const AngleCase& c) { return os << c.name; }

class NegativeRealAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NegativeRealAngle, IsPlusHalfATurn) {
  const AngleCase& c = GetParam();
  Session s;
  s.type(c.keys);
  s.run();
  EXPECT_EQ(s.line(9), c.x_line);
  EXPECT_EQ(s.line(4), c.memory_row);
}

INSTANTIATE_TEST_SUITE_P(
    SignedZeroImaginaryPart, NegativeRealAngle,
    ::testing::Values(AngleCase{"typed -0, degrees", "-1,-0<enter>>0<enter>", "(-1, 0) = 1 @ 180 degrees",
                                "0: 1 @ 180 degrees"},
                      AngleCase{"conjugate, degrees", "-1<enter>conj<enter>>0<enter>",
                                "(-1, 0) = 1 @ 180 degrees", "0: 1 @ 180 degrees"},
                      AngleCase{"typed -0, units of pi", "-1,-0<enter>>0<enter>p<enter>",
                                "(-1, 0) = 1 @ 1 pi rad", "0: 1 @ 1 pi rad"},
                      AngleCase{"conjugate, radians", "-1<enter>conj<enter>>0<enter>r<enter>",
                                "(-1, 0) = 1 @ 3.142 rad", "0: 1 @ 3.142 rad"},
                      AngleCase{"typed -0, both forms in memory", "-2.5,-0<enter>>0<enter>memb<enter>",
                                "(-2.5, 0) = 2.5 @ 180 degrees",
                                "0: (-2.5, 0) =                         2.5 @ 180 degrees"},
                      // A value below the negative axis keeps its negative angle.
                      AngleCase{"below the axis", "-1,-1e-300<enter>>0<enter>",
                                "(-1, -1e-300) = 1 @ -180 degrees", "0: 1 @ -180 degrees"}));

struct ExactCase {
  const char* keys;
  Complex x;           // exactly, a zero part +0
  const char* x_line;  // row 8, the last of the four stack lines
};

std::ostream& operator<<(std::ostream& os, const ExactCase& c) { return os << c.keys; }

class ExactQuarterTurns : public ::testing::TestWithParam<ExactCase> {};

// The angle in degrees or in units of π is exact; only what is left after the
// whole quarter turns becomes radians, so no 6.12e-17 (61.2a in eng) stands
// where the value is 0, and a balanced three-phase set adds up to 0.
TEST_P(ExactQuarterTurns, GiveExactZerosAndOnes) {
  const ExactCase& c = GetParam();
  Session s;
  s.type(c.keys);
  s.run();
  EXPECT_EQ(calc.stack[0], c.x);
  EXPECT_FALSE(std::signbit(calc.stack[0].real()) && calc.stack[0].real() == 0);
  EXPECT_FALSE(std::signbit(calc.stack[0].imag()) && calc.stack[0].imag() == 0);
  EXPECT_EQ(s.line(8), c.x_line);
}

INSTANTIATE_TEST_SUITE_P(
    PolarEntryAndDtoa, ExactQuarterTurns,
    ::testing::Values(
        ExactCase{"1d90<enter>", {0, 1}, "(0, 1) = 1 @ 90 degrees"},
        ExactCase{"sci<enter>1d90<enter>", {0, 1}, "(0e+00, 1e+00) = 1e+00 @ 90 degrees"},
        ExactCase{"eng<enter>1d90<enter>", {0, 1}, "(0, 1) = 1 @ 90 degrees"},
        ExactCase{"3D-90<enter>", {0, -3}, "(0, -3) = 3 @ -90 degrees"},
        ExactCase{"2p1<enter>", {-2, 0}, "(-2, 0) = 2 @ 180 degrees"},
        ExactCase{"5p-1.5<enter>", {0, 5}, "(0, 5) = 5 @ 90 degrees"},
        ExactCase{"1d9e6<enter>", {1, 0}, "(1, 0) = 1 @ 0 degrees"},  // 25,000 turns
        ExactCase{"4d720<enter>", {4, 0}, "(4, 0) = 4 @ 0 degrees"},
        ExactCase{"180<enter>dtoa<enter>", {-1, 0}, "(-1, 0) = 1 @ 180 degrees"},
        ExactCase{"-270<enter>dtoa<enter>", {0, 1}, "(0, 1) = 1 @ 90 degrees"},
        ExactCase{"sci<enter>230d120<enter>230d-120+230d0+", {0, 0}, "(0e+00, 0e+00) = 0e+00 @ 0 degrees"},
        ExactCase{"sci<enter>1p0.5<enter>1p-0.5+", {0, 0}, "(0e+00, 0e+00) = 0e+00 @ 0 degrees"}));

}  // namespace
