#include "sweep/frequency_grid.h"

#include <algorithm>
#include <cmath>

namespace {

bool is_frequency(Complex v) { return v.imag() == 0 && std::isfinite(v.real()) && v.real() > 0; }

double decades(FrequencyRange range) { return std::log10(range.high / range.low); }

}  // namespace

std::optional<FrequencyRange> frequency_range(Complex start, Complex stop) {
  if (!is_frequency(start) || !is_frequency(stop) || start.real() == stop.real()) return std::nullopt;
  return FrequencyRange{std::min(start.real(), stop.real()), std::max(start.real(), stop.real())};
}

std::size_t grid_points(FrequencyRange range, std::size_t at_least) {
  at_least = std::max<std::size_t>(at_least, 2);
  const double span = decades(range);
  const double whole = std::round(span);
  if (whole < 1 || std::fabs(span - whole) > 1e-12 * whole) return at_least;
  const auto count = static_cast<std::size_t>(whole);
  const std::size_t per_decade = (at_least - 1 + count - 1) / count;
  return per_decade * count + 1;
}

// Each point is computed from the low end, not from its neighbour, so that no
// rounding piles up along the grid; a point a whole number of decades above
// the low end is exactly that.
std::vector<double> log_grid(FrequencyRange range, std::size_t points) {
  points = std::max<std::size_t>(points, 2);
  const double span = decades(range);
  const double last = static_cast<double>(points - 1);
  std::vector<double> grid(points);
  for (std::size_t i = 0; i < points; ++i)
    grid[i] = range.low * std::pow(10.0, span * static_cast<double>(i) / last);
  grid.front() = range.low;
  grid.back() = range.high;
  return grid;
}

double points_per_decade(FrequencyRange range, std::size_t points) {
  return static_cast<double>(std::max<std::size_t>(points, 2) - 1) / decades(range);
}
