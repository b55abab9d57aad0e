// The angle of the polar text through the real command loop: a negative real
// value stands at +180 degrees whatever the sign of its zero imaginary part,
// in the stack view and in the memory view alike.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
