// The annuity factor and the gap that Newton's method works on: near a rate
// of zero, where 1 + r would drop the digits of the rate, and on either side
// of the point where the gap changes from its series to its closed form.

#include <gtest/gtest.h>

#include <cmath>

#include "amort/annuity.h"

namespace {

// (1 - (1 + r)^-n) / r is n·(1 - (n + 1)·r / 2) to within (n + 2)³·r², and
// its slope is -n·(n + 1) / 2 to within (n + 2)³·r.
TEST(Annuity, KeepsTheDigitsOfATinyRate) {
  for (double r : {1e-20, 1e-16, 1e-13, 1e-10}) {
    for (double n : {1.0, 12.0, 360.0}) {
      double expected = n * (1 - (n + 1) * r / 2);
      double rounding = n * 4e-16;
      double cube = (n + 2) * (n + 2) * (n + 2);
      EXPECT_NEAR(annuity_factor(r, n), expected, rounding + cube * r * r) << "r " << r << " n " << n;
      AnnuityGap g = annuity_gap(r, n, expected);
      EXPECT_NEAR(g.gap, 0, rounding + cube * r * r) << "r " << r << " n " << n;
      EXPECT_NEAR(g.slope, -n * (n + 1) / 2, rounding + cube * r) << "r " << r << " n " << n;
    }
  }
}

// Where 1 + x loses nothing that matters, the gap and its slope are the
// textbook formulas: (1 - q) / x - a and (q + x·n·q / (1 + x) - 1) / x², with
// q = (1 + x)^-n, worked here in long double.
TEST(Annuity, AgreesWithTheDirectFormulasAtOrdinaryRates) {
  const double a = 100;
  for (double n : {1.0, 12.0, 360.0, -360.0, 0.5}) {
    for (double x : {0.004, 0.01, 0.05, 0.3, 2.0, -0.002}) {
      long double q = std::pow(1.0L + x, -static_cast<long double>(n));
      long double gap = (1 - q) / x - a;
      long double slope = (q + x * n * q / (1 + x) - 1) / (static_cast<long double>(x) * x);
      AnnuityGap g = annuity_gap(x, n, a);
      EXPECT_NEAR(g.gap, gap, 1e-12 * std::fabs(gap)) << "x " << x << " n " << n;
      EXPECT_NEAR(g.slope, slope, 1e-11 * std::fabs(slope)) << "x " << x << " n " << n;
    }
  }
}

// The series gives way to the closed form at (|n| + 1)·|x| = 0.1: just
// either side of it both give the same gap and slope.
TEST(Annuity, SeriesAndClosedFormMeet) {
  for (double n : {1.0, 12.0, 360.0, -12.0, 0.25}) {
    for (double sign : {1.0, -1.0}) {
      double edge = sign * 0.1 / (std::fabs(n) + 1);
      AnnuityGap below = annuity_gap(edge * (1 - 1e-9), n, n);
      AnnuityGap above = annuity_gap(edge * (1 + 1e-9), n, n);
      EXPECT_NEAR(below.gap, above.gap, 1e-8 * std::fabs(below.gap)) << "n " << n << " x " << edge;
      EXPECT_NEAR(below.slope, above.slope, 1e-8 * std::fabs(below.slope)) << "n " << n << " x " << edge;
    }
  }
}

}  // namespace
