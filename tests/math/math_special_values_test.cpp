// The math routines at their special values: powers of zero, the network
// guards at the ends of the double range, and the power factor on the cuts.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <utility>

#include "math/complex_power.h"
#include "math/network_math.h"
#include "math/power_factor.h"
#include "math/principal_functions.h"
#include "special_values.h"

namespace {

using special_values::kInf;
using special_values::kNan;
using special_values::same;
using special_values::ulp;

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

// A negative real base has angle π whatever the sign of its zero imaginary
// part, and the parts of its powers that are 0 or whole come out exactly.
TEST(ComplexPower, NegativeRealBaseHasAnglePiOnBothSidesOfItsZero) {
  const PowerCase cases[] = {
      {{-4, 0.0}, {0.5, 0}, {0, 2}},       {{-4, -0.0}, {0.5, 0}, {0, 2}},
      {{-1, -0.0}, {0.5, 0}, {0, 1}},      {{-1, -0.0}, {1.5, 0}, {0, -1}},
      {{-1, 0.0}, {-0.5, 0}, {0, -1}},     {{-4, -0.0}, {2.5, -0.0}, {0, 32}},
      {{-0.25, -0.0}, {0.5, 0}, {0, 0.5}}, {{-1, -0.0}, {0.5, -0.0}, {0, 1}},
  };
  for (const PowerCase& c : cases) {
    Complex got = complex_power(c.base, c.exponent);
    EXPECT_TRUE(same(got.real(), c.want.real()) && same(got.imag(), c.want.imag()))
        << c.base << "^" << c.exponent << " gave " << got;
  }
}

// Integer powers keep a part far below the other: every part that is a
// normal double within a few ulp of the true value (worked out exactly).
TEST(ComplexPower, IntegerPowersKeepSmallParts) {
  const PowerCase cases[] = {
      {{1e-100, 1e-300}, {-3, 0}, {9.999999999999999e+299, -3e+100}},
      {{11.437037485092549, 1.4693512307318672e-320},
       {40, 0},
       {2.1505115565892503e+42, 1.1051312217857782e-277}},
      {{3, 4}, {-100, 0}, {6.656985019740009e-72, 1.265901457185229e-70}},
  };
  for (const PowerCase& c : cases) {
    Complex got = complex_power(c.base, c.exponent);
    EXPECT_NEAR(got.real(), c.want.real(), 4 * ulp(c.want.real())) << c.base << "^" << c.exponent;
    EXPECT_NEAR(got.imag(), c.want.imag(), 4 * ulp(c.want.imag())) << c.base << "^" << c.exponent;
  }
}

// A power whose modulus lies beyond the double range keeps every part that
// the formula leaves in range, within a few ulp of the true value (mpmath at
// 8,000 bits), and the others are the formula's infinities.
TEST(ComplexPower, OverflowingPowersKeepThePartsInRange) {
  const PowerCase cases[] = {
      {{1e300, 1e-300}, {1.5, 0}, {kInf, 1.5000000000000001e-150}},
      {{1e300, -1e-300}, {1.5, 0}, {kInf, -1.5000000000000001e-150}},
      {{-1e300, 1e-300}, {2.5, 0}, {2.5000000000000003e+150, kInf}},
      {{-1e300, -1e-300}, {2.5, 0}, {2.5000000000000003e+150, -kInf}},
      {{2e200, 1e-200}, {3.5, 0}, {kInf, 1.9798989873223329e+301}},
      {{1e300, 1e100}, {1.5, 0}, {kInf, 1.5000000000000001e+250}},
      {{1e300, 1e-300}, {1.5, 1e-300}, {kInf, 6.9077552789821378e+152}},
  };
  for (const PowerCase& c : cases) {
    Complex got = complex_power(c.base, c.exponent);
    for (auto [part, want] : {std::pair{got.real(), c.want.real()}, std::pair{got.imag(), c.want.imag()}}) {
      if (std::isinf(want))
        EXPECT_EQ(part, want) << c.base << "^" << c.exponent << " gave " << got;
      else
        EXPECT_NEAR(part, want, 4 * ulp(want)) << c.base << "^" << c.exponent << " gave " << got;
    }
  }
}

TEST(NetworkGuards, MagnitudesNeitherOverflowNorUnderflow) {
  // x·y·z = 1e-100 although x·y alone is below the smallest double.
  EXPECT_NEAR(star_guard_magnitude({1e-200, 0}, {1e-200, 0}, {1e300, 0}), 1e-100, 1e-112);
  EXPECT_EQ(star_guard_magnitude({0, 0}, {1e300, 0}, {1e300, 0}), 0.0);
  // x + y + z = 1e308 although x + y alone overflows.
  EXPECT_NEAR(delta_guard_magnitude({1e308, 0}, {1e308, 0}, {-1e308, 0}), 1e308, 1e293);
  EXPECT_EQ(delta_guard_magnitude({1, 2}, {-1, -2}, {0, 0}), 0.0);
}

// √(1 − x)·√(1 + x) must be sin(acos x) for the principal acos everywhere,
// also on the cuts, where a zero part of either sign counts as +0.
TEST(PowerFactor, SinOfAcosAgreesWithTheComposedFunctionsAlsoOnTheCuts) {
  const Complex points[] = {{2, 0.0},   {2, -0.0},    {-2, 0.0}, {-2, -0.0}, {0.3, 0.0}, {0.3, -0.0},
                            {1e5, 0.0}, {-1e5, -0.0}, {0.5, 2},  {-3, -4},   {0.0, 0.5}, {-0.0, -7}};
  for (Complex x : points) {
    Complex want = std::sin(principal_acos(x));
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

}  // namespace
