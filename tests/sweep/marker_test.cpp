// The marker's readings, moves and searches, on curves made from known
// values: decibels and phases between points are interpolated on the
// logarithmic frequency axis.

#include "sweep/marker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "math/math_constants.h"
#include "sweep/frequency_grid.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The magnitude is 10^(db/20) and the phase is in radians. A NaN db gives a NaN response, which is
// how a row marks a gap point.
Complex from_db_degrees(double db, double degrees) {
  if (std::isnan(db)) return {kNaN, kNaN};
  return std::polar(std::pow(10.0, db / 20), degrees * kPi / 180);
}

// Points at 10, 100, 1000 ... with |H| and phase as given.
ResponseCurves curves_of(const std::vector<double>& db, const std::vector<double>& degrees = {}) {
  // n points one decade apart, from 10 to 10·10^(n-1), so point i lies at 10^(i+1).
  const std::vector<double> f =
      log_grid({10, 10 * std::pow(10.0, static_cast<double>(db.size() - 1))}, db.size());
  std::vector<Complex> h;
  for (std::size_t i = 0; i < db.size(); ++i)
    h.push_back(from_db_degrees(db[i], degrees.empty() ? 0 : degrees[i]));
  return response_curves(f, h);
}

// Each phase moves by whole turns so that the step from the one before stays within ±180. For
// example, -170 then 170 is a jump of +340, so 170 becomes -190. A step of exactly -180, as in 180
// then 0, is kept. A gap stays NaN and the curve goes on after it.
TEST(ResponseCurves, UnwrapsThePhaseAlongTheCurve) {
  struct Case {
    std::vector<double> principal;  // degrees, NaN for a gap
    std::vector<double> unwrapped;
  };
  const Case cases[] = {
      {{-10, -100, -170, 170, 100}, {-10, -100, -170, -190, -260}},
      {{170, -170}, {170, 190}},
      {{90, kNaN, -60, 180}, {90, kNaN, -60, -180}},
      {{180, 0}, {180, 0}},
  };
  for (const Case& c : cases) {
    std::vector<double> db;
    // The dB is NaN wherever the phase is NaN, so the whole point is a gap.
    for (double d : c.principal) db.push_back(std::isnan(d) ? kNaN : 0.0);
    const ResponseCurves curves = curves_of(db, c.principal);
    for (std::size_t i = 0; i < c.unwrapped.size(); ++i) {
      if (std::isnan(c.unwrapped[i]))
        EXPECT_TRUE(std::isnan(curves.degrees[i])) << i;
      else
        EXPECT_NEAR(curves.degrees[i], c.unwrapped[i], 1e-9) << i;
    }
  }
}

TEST(ResponseCurves, PointsNotRunHaveNoValue) {
  // Only one response for three frequencies: the two points not run become gaps with NaN values.
  // The decibels of a zero response are minus infinity.
  const std::vector<double> f = {1, 10, 100};
  const std::vector<Complex> h = {{1, 0}};
  const ResponseCurves curves = response_curves(f, h);
  EXPECT_EQ(curves.gaps(), 2u);
  EXPECT_TRUE(std::isnan(curves.decibels[2]));
  EXPECT_EQ(decibels({0, 0}), -std::numeric_limits<double>::infinity());
}

TEST(MarkerReading, OnAPointItIsThePointsOwnBetweenTwoItIsInterpolated) {
  const ResponseCurves curves = curves_of({0, -20, kNaN}, {0, -90, 0});
  // A whole place reads that point exactly. A fractional place takes the geometric mean of the two
  // frequencies and interpolates dB and degrees linearly in the place. Halfway between 0 dB and
  // -20 dB, and between 0 and -90 degrees, gives -10 dB and -45 degrees. The response is rebuilt
  // from those two values.
  const MarkerReading on = reading_at(curves, 1);
  EXPECT_EQ(on.frequency, 100);
  ASSERT_TRUE(on.response);
  EXPECT_EQ(*on.response, curves.response[1]);

  const MarkerReading half = reading_at(curves, 0.5);
  EXPECT_NEAR(half.frequency, std::sqrt(10.0 * 100.0), 1e-9);
  EXPECT_NEAR(half.decibels, -10, 1e-12);
  EXPECT_NEAR(half.degrees, -45, 1e-12);
  ASSERT_TRUE(half.response);
  EXPECT_NEAR(std::abs(*half.response), std::pow(10.0, -0.5), 1e-12);
  EXPECT_NEAR(std::arg(*half.response), -kPi / 4, 1e-12);

  // The place next to a gap, and the gap point itself, have no response.
  EXPECT_FALSE(reading_at(curves, 1.5).response) << "next to a gap";
  EXPECT_FALSE(reading_at(curves, 2).response);
}

TEST(MarkerMoves, StepAndDecadeStayOnTheGrid) {
  // 141 points from 10 Hz to 1e6 Hz, 28 a decade, all with H = 1.
  const ResponseCurves curves = response_curves(log_grid({10, 1e6}, 141), std::vector<Complex>(141, {1, 0}));
  struct Case {
    double from;
    double right, left, decade_up, decade_down;
  };
  // A step goes to the next whole point in its direction and stays within 0 to 140. Examples: 27.4
  // goes right to 28 and left to 27; 140 stays at 140. A decade moves 28 points and stops at the
  // ends: 27.4 goes down to 0 and up to 55.
  for (const Case& c : {Case{0, 1, 0, 28, 0}, Case{140, 140, 139, 140, 112}, Case{27.4, 28, 27, 55, 0},
                        Case{70, 71, 69, 98, 42}}) {
    EXPECT_EQ(step_place(curves, c.from, +1), c.right) << c.from;
    EXPECT_EQ(step_place(curves, c.from, -1), c.left) << c.from;
    EXPECT_EQ(decade_place(curves, c.from, +1), c.decade_up) << c.from;
    EXPECT_EQ(decade_place(curves, c.from, -1), c.decade_down) << c.from;
  }
  // One decade up from place 28 (100 Hz) lands on 1000 Hz exactly.
  EXPECT_EQ(curves.frequency[static_cast<std::size_t>(decade_place(curves, 28, +1))], 1000);
}

TEST(MarkerSearches, ExtremesAreTheFirstOfEqualPoints) {
  // 6 dB appears at places 1 and 3 and -12 dB at places 4 and 5, so the first of each wins. The
  // gap at 2 is skipped, and an all-gap curve has no extreme.
  const ResponseCurves curves = curves_of({-3, 6, kNaN, 6, -12, -12, 0});
  EXPECT_EQ(maximum_place(curves), 1);
  EXPECT_EQ(minimum_place(curves), 4);
  EXPECT_FALSE(maximum_place(curves_of({kNaN, kNaN})));
}

// crossing_after interpolates the place linearly in dB between neighbours. It takes the first
// crossing after the given place and wraps to the first crossing of the curve when there is none
// later.
TEST(MarkerSearches, CrossingsAreInterpolatedAndFoundAfterTheMarker) {
  struct Case {
    std::vector<double> db;
    double level;
    double after;
    std::optional<double> found;
  };
  // In {0,-2,-4,-6}, -3 lies halfway between -2 (place 1) and -4 (place 2), so the crossing is at
  // 1.5. In {0,-6,0,-6} the crossings are at 0.5, 1.5 and 2.5.
  const Case cases[] = {
      {{0, -2, -4, -6}, -3, 0, 1.5},
      {{0, -3, -6}, -3, 0, 1},               // on a point
      {{-6, -3, 0}, -3, 0, 1},               // rising through it
      {{0, kNaN, -6}, -3, 0, std::nullopt},  // a gap breaks the curve
      {{0, -6, 0, -6}, -3, 0, 0.5},
      {{0, -6, 0, -6}, -3, 0.5, 1.5},
      {{0, -6, 0, -6}, -3, 2.5, 0.5},  // none after the marker: the first
      {{0, -1, -2}, -3, 0, std::nullopt},
      {{20, 10, -10}, 0, 0, 1.5},
  };
  for (const Case& c : cases) {
    const std::optional<double> found = crossing_after(curves_of(c.db), c.level, c.after);
    ASSERT_EQ(found.has_value(), c.found.has_value()) << c.db.size() << " after " << c.after;
    if (found) {
      EXPECT_NEAR(*found, *c.found, 1e-12);
      // Reading the curve at the found place must give back the level searched for.
      EXPECT_NEAR(reading_at(curves_of(c.db), *found).decibels, c.level, 1e-12);
    }
  }
}

TEST(MarkerSearches, HalfPowerIsThreeDecibelsBelowTheMaximum) {
  // The maximum is 4 dB, so the level is 4 - 10·log10(2), about 0.99 dB. It is checked here as a
  // power ratio of 0.5.
  const std::optional<double> level = half_power_level(curves_of({-1, 4, -20}));
  ASSERT_TRUE(level);
  EXPECT_NEAR(std::pow(10.0, (*level - 4) / 10), 0.5, 1e-12);
}

TEST(PhaseMargin, IsTheDistanceAboveMinus180) {
  // The margin is the phase plus 180; -450 counts one turn higher, as -90, while -200 gives -20.
  for (const auto& [phase, margin] :
       {std::pair{-135.0, 45.0}, std::pair{-180.0, 0.0}, std::pair{-200.0, -20.0}, std::pair{-90.0, 90.0},
        std::pair{-450.0, 90.0}, std::pair{0.0, 180.0}})
    EXPECT_NEAR(phase_margin(phase), margin, 1e-12) << phase;
}

}  // namespace
