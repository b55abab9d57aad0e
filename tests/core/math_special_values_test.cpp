// The math routines at their special values: powers of zero, the guard at its
// threshold, the sides of the branch cuts, and the command words.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "core/complex_power.h"
#include "core/division_guard.h"
#include "core/network_math.h"
#include "core/power_factor.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct PowerCase {
  Complex base, exponent, want;
};

TEST(ComplexPower, SpecialValuesAreExact) {
  const PowerCase cases[] = {
      {{0, 0}, {2, 0}, {0, 0}},
      {{0, 0}, {0.5, -3}, {0, 0}},
      {{0, 0}, {0, 0}, {1, 0}},
      {{0, 0}, {-1, 0}, {kInf, 0}},
      {{0, 0}, {-1, 5}, {kInf, 0}},
      {{0, 0}, {0, 1}, {kNan, kNan}},
      {{2, 0}, {10, 0}, {1024, 0}},
      {{-2, 0}, {3, 0}, {-8, 0}},
      {{-2, -0.0}, {-2, 0}, {0.25, 0}},
      {{4, 0}, {0.5, 0}, {2, 0}},
      {{5, 7}, {0, 0}, {1, 0}},
      {{5, 7}, {1, 0}, {5, 7}},
      // Small integer powers are multiplied out: no stray digits in a zero part.
      {{1, 1}, {2, 0}, {0, 2}},
      {{1, 1}, {4, 0}, {-4, 0}},
      {{1, 1}, {-2, 0}, {0, -0.5}},
      {{0, 1}, {3, 0}, {0, -1}},
      {{2, 1}, {3, 0}, {2, 11}},
  };
  for (const PowerCase& c : cases) {
    Complex got = complex_power(c.base, c.exponent);
    EXPECT_TRUE(same(got.real(), c.want.real()) && same(got.imag(), c.want.imag()))
        << c.base << "^" << c.exponent << " gave " << got;
  }
}

TEST(ComplexPower, NegativeRealBaseTakesTheSideOfItsZeroSign) {
  Complex above = complex_power({-4, 0.0}, {0.5, 0});
  Complex below = complex_power({-4, -0.0}, {0.5, 0});
  EXPECT_NEAR(above.imag(), 2.0, 1e-15);
  EXPECT_NEAR(below.imag(), -2.0, 1e-15);
  EXPECT_NEAR(above.real(), 0.0, 1e-15);
}

TEST(DivisionGuard, ThresholdIsInclusiveAndNotANumberIsRefused) {
  EXPECT_TRUE(guard_allows(Complex{1e-100, 0}));
  EXPECT_TRUE(guard_allows(Complex{0, -1e-100}));
  EXPECT_FALSE(guard_allows(Complex{std::nextafter(1e-100, 0.0), 0}));
  EXPECT_TRUE(guard_allows(Complex{8e-101, 6e-101}));  // modulus 1e-100
  EXPECT_FALSE(guard_allows(Complex{7e-101, 7e-101}));
  EXPECT_FALSE(guard_allows(Complex{0, 0}));
  EXPECT_FALSE(guard_allows(Complex{kNan, 1}));
  EXPECT_FALSE(guard_allows(Complex{kInf, kNan}));
  EXPECT_TRUE(guard_allows(Complex{kInf, 0}));
  EXPECT_TRUE(guard_allows(Complex{1e300, 1e300}));
  EXPECT_FALSE(guard_allows(kNan));
}

TEST(NetworkGuards, MagnitudesNeitherOverflowNorUnderflow) {
  // x·y·z = 1e-100 although x·y alone is below the smallest double.
  EXPECT_NEAR(star_guard_magnitude({1e-200, 0}, {1e-200, 0}, {1e300, 0}), 1e-100, 1e-112);
  EXPECT_EQ(star_guard_magnitude({0, 0}, {1e300, 0}, {1e300, 0}), 0.0);
  // x + y + z = 1e308 although x + y alone overflows.
  EXPECT_NEAR(delta_guard_magnitude({1e308, 0}, {1e308, 0}, {-1e308, 0}), 1e308, 1e293);
  EXPECT_EQ(delta_guard_magnitude({1, 2}, {-1, -2}, {0, 0}), 0.0);
}

// √(1 − x)·√(1 + x) must be sin(acos x) on both sides of every cut.
TEST(PowerFactor, SinOfAcosAgreesWithTheComposedFunctionsOnBothSidesOfTheCuts) {
  const Complex points[] = {{2, 0.0},   {2, -0.0},    {-2, 0.0}, {-2, -0.0}, {0.3, 0.0}, {0.3, -0.0},
                            {1e5, 0.0}, {-1e5, -0.0}, {0.5, 2},  {-3, -4},   {0.0, 0.5}, {-0.0, -7}};
  for (Complex x : points) {
    Complex want = std::sin(std::acos(x));
    Complex got = sin_of_acos(x);
    EXPECT_NEAR(got.real(), want.real(), 1e-12 * std::abs(want)) << x;
    EXPECT_NEAR(got.imag(), want.imag(), 1e-12 * std::abs(want)) << x;
  }
}

TEST(PowerFactor, TinyFactorKeepsItsDigits) {
  // tan(acos x) = √(1 − x²)/x; rounding acos x first would give 1.6e16 here.
  Complex s = power_from_real_power({1, 0}, {1e-50, 0});
  EXPECT_DOUBLE_EQ(s.imag(), 1e50);
  Complex a = power_from_apparent_power({1, 0}, {1e-50, 0});
  EXPECT_DOUBLE_EQ(a.real(), 1e-50);
  EXPECT_DOUBLE_EQ(a.imag(), 1.0);
}

TEST(MathCommandWords, EveryWordIsKnownAndNothingElse) {
  reset_calc_state();
  use_keyboard(std::make_unique<ScriptKeyboard>());
  ASSERT_TRUE(allocate_arrays(5, 5));
  for (const char* word :
       {"*",   "/",   "+",   "_",    "pow",  "||",   "ptos", "stos", "ytodelta", "deltatoy",
        "sin", "cos", "tan", "sinh", "cosh", "tanh", "asin", "acos", "atan",     "ln",
        "log", "db",  "exp", "sqr",  "sqrt", "inv",  "dtoa", "rtoa"}) {
    clear_stack();
    calc.stack[0] = {0.5, 0.25};
    calc.stack[1] = {2, 1};
    calc.stack[2] = {3, -1};
    EXPECT_TRUE(run_math_command(word)) << word;
    EXPECT_NE(calc.stack[0], Complex(0.5, 0.25)) << word << " left x as it was";
  }
  for (const char* word : {"", "swap", "sin ", " sin", "SIN", "sqrtx", "|", "-", "log10", "pow2"}) {
    calc.stack[0] = {0.5, 0.25};
    EXPECT_FALSE(run_math_command(word)) << word;
    EXPECT_EQ(calc.stack[0], Complex(0.5, 0.25)) << word;
  }
}

}  // namespace
