/*
 * Works out the marker's places and readings on a sweep's curves. A place is an index of the grid
 * held as a double. Moves are clamped to 0 through size() - 1. Searches scan the decibels for
 * extremes or level crossings and give interpolated, fractional places. reading_at turns a place
 * back into frequency, decibels, degrees and H. Every function only reads the curves and keeps no
 * state of its own.
 */
#include "sweep/marker.h"

#include <cmath>
#include <vector>

#include "math/math_constants.h"

namespace {

// H = 0 has a value but -inf dB, so it fails this test and no interpolation is made next to it.
bool finite_at(const ResponseCurves& curves, std::size_t i) {
  return std::isfinite(curves.decibels[i]) && std::isfinite(curves.degrees[i]);
}

double last_place(const ResponseCurves& curves) { return static_cast<double>(curves.size() - 1); }

// Keeps a place within 0 and the last index: -2 becomes 0, and 7.5 on a five-point grid becomes 4.
double clamp_place(const ResponseCurves& curves, double place) {
  return std::fmin(std::fmax(place, 0.0), last_place(curves));
}

// The first point, or the first of equals, whose |H| is preferred to every other's.
template <typename Better>
std::optional<double> extreme_place(const ResponseCurves& curves, Better better) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // Points without a value are skipped, but -inf dB (H = 0) is kept, so the minimum search finds
    // such a point.
    if (!has_value(curves.response[i]) || std::isnan(curves.decibels[i])) continue;
    // The strict comparison keeps the first of equal values.
    if (!best || better(curves.decibels[i], curves.decibels[*best])) best = i;
  }
  if (!best) return std::nullopt;
  return static_cast<double>(*best);
}

// Every crossing of the level, in order along the grid.
std::vector<double> crossings(const ResponseCurves& curves, double level) {
  std::vector<double> found;
  const std::vector<double>& db = curves.decibels;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // Non-finite points, -inf included, neither start a crossing nor end one.
    if (!std::isfinite(db[i])) continue;
    if (db[i] == level) {
      found.push_back(static_cast<double>(i));
      continue;
    }
    // A next point exactly on the level is skipped here because its own pass records it, so the
    // crossing is not counted twice.
    if (i + 1 >= curves.size() || !std::isfinite(db[i + 1]) || db[i + 1] == level) continue;
    // Example: 2 dB at point 3 and -2 dB at point 4 with level 0 give 3 + 2 / 4 = 3.5.
    if ((db[i] < level) != (db[i + 1] < level))
      found.push_back(static_cast<double>(i) + (db[i] - level) / (db[i] - db[i + 1]));
  }
  return found;
}

}  // namespace

MarkerReading reading_at(const ResponseCurves& curves, double place) {
  place = clamp_place(curves, place);
  const auto i = static_cast<std::size_t>(std::floor(place));
  const double t = place - static_cast<double>(i);
  MarkerReading reading;
  // On a whole place, or on the last point, the point's own values are used; a point without a
  // value gives only its frequency.
  if (t == 0 || i + 1 >= curves.size()) {
    reading.frequency = curves.frequency[i];
    if (!has_value(curves.response[i])) return reading;
    reading.response = curves.response[i];
    reading.decibels = curves.decibels[i];
    reading.degrees = curves.degrees[i];
    return reading;
  }
  const double f0 = curves.frequency[i], f1 = curves.frequency[i + 1];
  // The frequency is interpolated geometrically: f0 = 100, f1 = 1000 and t = 0.5 give about 316.2.
  reading.frequency = f0 * std::pow(f1 / f0, t);
  if (!finite_at(curves, i) || !finite_at(curves, i + 1)) return reading;
  reading.decibels = curves.decibels[i] + t * (curves.decibels[i + 1] - curves.decibels[i]);
  reading.degrees = curves.degrees[i] + t * (curves.degrees[i + 1] - curves.degrees[i]);
  // H is rebuilt from magnitude 10^(dB/20) and the phase turned to radians.
  reading.response = std::polar(std::pow(10.0, reading.decibels / 20), reading.degrees * kPi / 180);
  return reading;
}

double step_place(const ResponseCurves& curves, double place, int direction) {
  // From 2.4, +1 gives 3 and -1 gives 2; from exactly 2, +1 gives 3 and -1 gives 1.
  const double next = direction > 0 ? std::floor(place) + 1 : std::ceil(place) - 1;
  return clamp_place(curves, next);
}

double decade_place(const ResponseCurves& curves, double place, int direction) {
  // Steps per decade come from the two ends of the grid: 41 points over 2 decades give 40 / 2 =
  // 20, so a decade up from place 5 lands on 25.
  const double per_decade =
      last_place(curves) / std::log10(curves.frequency.back() / curves.frequency.front());
  return clamp_place(curves, std::round(place + direction * per_decade));
}

std::optional<double> maximum_place(const ResponseCurves& curves) {
  return extreme_place(curves, [](double a, double b) { return a > b; });
}

std::optional<double> minimum_place(const ResponseCurves& curves) {
  return extreme_place(curves, [](double a, double b) { return a < b; });
}

std::optional<double> half_power_level(const ResponseCurves& curves) {
  const std::optional<double> top = maximum_place(curves);
  if (!top) return std::nullopt;
  // 10 log10(0.5) is about -3.0103 dB.
  return curves.decibels[static_cast<std::size_t>(*top)] + 10 * std::log10(0.5);
}

std::optional<double> crossing_after(const ResponseCurves& curves, double level, double place) {
  const std::vector<double> found = crossings(curves, level);
  if (found.empty()) return std::nullopt;
  for (double crossing : found)
    if (crossing > place + 1e-9) return crossing;
  return found.front();
}

double phase_margin(double degrees) {
  // remainder rounds to the nearest multiple of 360, ties to even, so an exact half turn can come
  // out as -180; that value is turned into 180 to keep the result in (-180, 180]. For example,
  // -135 degrees gives 45.
  const double margin = std::remainder(degrees + 180, 360.0);
  return margin == -180 ? 180 : margin;
}
