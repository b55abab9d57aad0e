// The grid of a sweep: which ends it takes, how many points, and that the
// points are evenly spaced on a logarithmic axis with the ends exact.

#include "sweep/frequency_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Either order gives the same low and high. An imaginary part of -0.0 still counts as real.
TEST(FrequencyRange, TakesRealPositiveDifferentEndsInEitherOrder) {
  struct Case {
    Complex start, stop;
    double low, high;
  };
  for (const Case& c : {Case{{10, 0}, {1e6, 0}, 10, 1e6}, Case{{1e6, 0}, {10, 0}, 10, 1e6},
                        Case{{0.5, 0}, {0.75, -0.0}, 0.5, 0.75}}) {
    const std::optional<FrequencyRange> range = frequency_range(c.start, c.stop);
    ASSERT_TRUE(range) << c.start << " " << c.stop;
    EXPECT_EQ(range->low, c.low);
    EXPECT_EQ(range->high, c.high);
  }
}

TEST(FrequencyRange, RefusesEverythingElse) {
  // Refused are: a zero or negative end, any nonzero imaginary part even as small as 1e-300, equal
  // ends, an infinite end, and NaN in either part.
  const std::pair<Complex, Complex> refused[] = {
      {{0, 0}, {1e3, 0}},   {{-10, 0}, {1e3, 0}},     {{10, 0}, {-1e3, 0}},
      {{10, 1}, {1e3, 0}},  {{10, 0}, {1e3, 1e-300}}, {{10, 0}, {10, 0}},
      {{10, 0}, {kInf, 0}}, {{kNaN, 0}, {1e3, 0}},    {{10, 0}, {1e3, kNaN}}};
  for (const auto& [start, stop] : refused)
    EXPECT_FALSE(frequency_range(start, stop)) << start << " " << stop;
}

// grid_points never returns fewer than at_least. When the ends are whole decades apart it rounds
// up to a whole number of steps per decade. For example, 10 to 1e6 is 5 decades, so 141 points
// give 140 steps, 28 a decade. 1 to 1e6 gives 145 points, 24 steps a decade. 10 to 50 keeps 140,
// because there is no whole decade to fit. Asking for 2 over 10 to 1e6 gives 6 points, one a
// decade.
TEST(GridPoints, PutsAPointOnEveryDecadeWhenTheEndsAreWholeDecadesApart) {
  struct Case {
    double low, high;
    std::size_t at_least, points;
  };
  for (const Case& c : {Case{10, 1e6, 140, 141}, Case{1, 1e6, 140, 145}, Case{20, 20e3, 140, 142},
                        Case{100, 1000, 140, 140}, Case{10, 50, 140, 140}, Case{10, 1e6, 2, 6}}) {
    const std::size_t points = grid_points({c.low, c.high}, c.at_least);
    EXPECT_EQ(points, c.points) << c.low << " to " << c.high;
    EXPECT_GE(points, c.at_least);
    const double per_decade = points_per_decade({c.low, c.high}, points);
    // The whole-steps check applies only to ranges that are a whole number of decades.
    if (std::fmod(std::log10(c.high / c.low), 1.0) == 0) {
      EXPECT_EQ(per_decade, std::round(per_decade));
    }
  }
}

// The ends must come out exact. Every ratio of neighbours must equal (high/low)^(1/(points-1))
// within a relative 1e-12; with 2 points the grid is just the ends.
TEST(LogGrid, EndsExactAndEveryStepTheSameFactor) {
  struct Case {
    double low, high;
    std::size_t points;
  };
  for (const Case& c :
       {Case{10, 1e6, 141}, Case{0.001, 3.3e9, 200}, Case{1000, 1001, 2}, Case{20, 20e3, 142}}) {
    const std::vector<double> grid = log_grid({c.low, c.high}, c.points);
    ASSERT_EQ(grid.size(), c.points);
    EXPECT_EQ(grid.front(), c.low);
    EXPECT_EQ(grid.back(), c.high);
    const double factor = std::pow(c.high / c.low, 1.0 / static_cast<double>(c.points - 1));
    for (std::size_t i = 1; i < grid.size(); ++i)
      EXPECT_NEAR(grid[i] / grid[i - 1], factor, 1e-12 * factor) << i;
  }
}

TEST(LogGrid, DecadesFallExactlyOnPoints) {
  // 141 points over 5 decades are 28 steps a decade, so point 28k must be exactly 10·10^k.
  const std::vector<double> grid = log_grid({10, 1e6}, 141);
  for (std::size_t decade = 0; decade <= 5; ++decade)
    EXPECT_EQ(grid[decade * 28], 10 * std::pow(10.0, decade));
}

}  // namespace
