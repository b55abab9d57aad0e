#pragma once
// The frequencies of a sweep: a logarithmic grid between two ends, both
// included, and the checks on the two ends the user gives.

#include <cstddef>
#include <optional>
#include <vector>

#include "math/complex.h"

// The two ends of a sweep in hertz, the lower first.
struct FrequencyRange {
  double low;
  double high;
};

// The range from two stack entries, in either order: empty unless both are
// real (imaginary part 0), finite, above 0 and not equal.
std::optional<FrequencyRange> frequency_range(Complex start, Complex stop);

// How many points a grid over range has when it needs at least `at_least`
// (2 or more): that many, or, when the ends are a whole number of decades
// apart, the fewest above it that put a point on every decade.
std::size_t grid_points(FrequencyRange range, std::size_t at_least);

// `points` frequencies (at least 2) from range.low to range.high, each the
// same factor above the one before; the ends are exactly the range's.
std::vector<double> log_grid(FrequencyRange range, std::size_t points);

// The steps of such a grid that multiply the frequency by 10.
double points_per_decade(FrequencyRange range, std::size_t points);
