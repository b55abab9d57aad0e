// The math commands through the real command loop: keys in, stack out.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct Expected {
  double re;
  double im;
};

struct MathCase {
  const char* keys;
  std::vector<Expected> stack;  // x, y, z, ... as they must be afterwards
};

std::ostream& operator<<(std::ostream& os, const MathCase& c) { return os << c.keys; }

bool close_to(double got, double want) {
  return std::fabs(got - want) <= 1e-12 * std::max(1.0, std::fabs(want));
}

class MathThroughTheLoop : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathThroughTheLoop, LeavesTheStackAsExpected) {
  const MathCase& c = GetParam();
  Session s;
  s.type(c.keys);
  EXPECT_FALSE(s.run());  // the keys ran out: no message is waiting for one
  for (std::size_t i = 0; i < c.stack.size(); ++i) {
    EXPECT_TRUE(close_to(calc.stack[i].real(), c.stack[i].re) &&
                close_to(calc.stack[i].imag(), c.stack[i].im))
        << "entry " << i << " is " << calc.stack[i];
  }
}

const double kDb = 20.0 * kPi / std::log(10.0);  // 20·log10 of −1 is i·20π/ln 10

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MathThroughTheLoop,
    ::testing::Values(
        // Two-operand commands: the result in x, the entries above move down.
        MathCase{"5<enter>6<enter>3/", {{2, 0}, {5, 0}, {0, 0}}},
        MathCase{"5<enter>3<enter>4_", {{-1, 0}, {5, 0}}}, MathCase{"5<enter>3<enter>4+", {{7, 0}, {5, 0}}},
        MathCase{"5<enter>1,2<enter>3,-1*", {{5, 5}, {5, 0}}},
        MathCase{"2<enter>10<enter>pow<enter>", {{1024, 0}}},
        MathCase{"0<enter>2<enter>pow<enter>", {{0, 0}}}, MathCase{"-2<enter>3<enter>pow<enter>", {{-8, 0}}},
        MathCase{"5<enter>1e-99/", {{5e99, 0}}}, MathCase{"1e300<enter>1e300/", {{1, 0}}},
        MathCase{"100<enter>100<enter>||<enter>", {{50, 0}}},
        MathCase{"1e200<enter>1e200<enter>||<enter>", {{5e199, 0}}},
        MathCase{"100<enter>0.8<enter>ptos<enter>", {{100, 75}}},
        MathCase{"100<enter>0.8<enter>stos<enter>", {{80, 60}}},
        // Three-operand commands: x, y and z replaced, the rest stays.
        MathCase{"4<enter>10<enter>10<enter>10<enter>ytodelta<enter>", {{30, 0}, {30, 0}, {30, 0}, {4, 0}}},
        MathCase{"4<enter>30<enter>30<enter>30<enter>deltatoy<enter>", {{10, 0}, {10, 0}, {10, 0}, {4, 0}}},
        MathCase{"4<enter>1<enter>2<enter>3<enter>ytodelta<enter>",
                 {{11.0 / 3, 0}, {5.5, 0}, {11, 0}, {4, 0}}},
        // One-operand commands: only x changes.
        MathCase{"4<enter>10<enter>db<enter>", {{20, 0}, {4, 0}}}, MathCase{"-1<enter>db<enter>", {{0, kDb}}},
        MathCase{"-1<enter>ln<enter>", {{0, kPi}}}, MathCase{"100<enter>log<enter>", {{2, 0}}},
        MathCase{"90<enter>dtoa<enter>", {{0, 1}}}, MathCase{"90,5<enter>dtoa<enter>", {{0, 1}}},
        MathCase{"pi<enter>rtoa<enter>", {{-1, 0}}},
        MathCase{"3.141592653589793,5<enter>rtoa<enter>", {{-1, 0}}},  // Im x is ignored
        MathCase{"i<enter>sqr<enter>", {{-1, 0}}}, MathCase{"-4<enter>sqrt<enter>", {{0, 2}}},
        MathCase{"0,2<enter>inv<enter>", {{0, -0.5}}}, MathCase{"0<enter>exp<enter>", {{1, 0}}},
        MathCase{"1,800<enter>tan<enter>", {{0, 1}}}, MathCase{"3e200,4e200<enter>abs<enter>", {{5e200, 0}}},
        MathCase{"2<enter>ASIN<enter>SIN<enter>", {{2, 0}}},
        MathCase{"0.5<enter>acos<enter>cos<enter>", {{0.5, 0}}},
        MathCase{"1<enter>atan<enter>", {{kPi / 4, 0}}},
        MathCase{"1<enter>sinh<enter>", {{std::sinh(1.0), 0}}},
        MathCase{"1<enter>cosh<enter>", {{std::cosh(1.0), 0}}},
        MathCase{"1<enter>tanh<enter>", {{std::tanh(1.0), 0}}}));

// After a two-operand command the top entry is zero, whatever it held.
TEST(MathThroughTheLoop, TwoOperandCommandsClearTheTopEntry) {
  for (const char* command : {"*", "/", "+", "_", "pow<enter>", "||<enter>", "ptos<enter>", "stos<enter>"}) {
    Session s;
    s.type("10<enter>9<enter>8<enter>7<enter>6<enter>5<enter>4<enter>3<enter>2<enter>0.5<enter>");
    s.type(command);
    s.run();
    EXPECT_EQ(calc.stack[9], Complex(0, 0)) << command;
    EXPECT_EQ(calc.stack[8], Complex(10, 0)) << command;
    EXPECT_EQ(calc.stack[1], Complex(3, 0)) << command;
  }
}

TEST(MathThroughTheLoop, RealIntegerPowerOfRealBaseIsExactlyReal) {
  for (const char* keys : {"-2<enter>3<enter>pow<enter>", "-1.5<enter>-7<enter>pow<enter>",
                           "10<enter>-2<enter>pow<enter>", "2<enter>0.5<enter>pow<enter>"}) {
    Session s;
    s.type(keys);
    s.run();
    EXPECT_EQ(calc.stack[0].imag(), 0.0) << keys;
  }
}

// Results beyond the double range stay on the stack, and the loop goes on.
TEST(MathThroughTheLoop, OverflowAndSingularPointsLeaveAValueAndTheLoopGoesOn) {
  for (const char* keys :
       {"1000<enter>exp<enter>", "1e300<enter>1e300*", "1e300<enter>1e-99/", "0<enter>-1<enter>pow<enter>",
        "0<enter>0,1<enter>pow<enter>", "pi<enter>2/tan<enter>", "1e308<enter>sqr<enter>",
        "1<enter>0,1<enter>*atan<enter>", "1e200<enter>1e200<enter>1e200<enter>ytodelta<enter>"}) {
    Session s;
    s.type(keys).type("7<enter>");
    s.run();
    EXPECT_EQ(calc.stack[0], Complex(7, 0)) << keys;  // the next entry was still read
  }
}

// A power whose modulus is beyond the double range keeps the part that the
// formula leaves in range, on the stack and on the screen.
TEST(MathThroughTheLoop, AnOverflowingPowerKeepsThePartThatIsInRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"1e300,1e-300<enter>1.5<enter>pow<enter>", "(inf, 1.5e-150) = inf @ 0 degrees"},
      {"-1e300,1e-300<enter>2.5<enter>pow<enter>", "(2.5e+150, inf) = inf @ 90 degrees"},
      {"-1e300,-1e-300<enter>2.5<enter>pow<enter>", "(2.5e+150, -inf) = inf @ -90 degrees"},
  };
  for (const auto& [keys, shown] : cases) {
    Session s;
    s.type(keys);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.line(s.screen().row() - 1), shown) << keys;  // x, above the entry line
  }
}

}  // namespace
