/*
 * Builds the plotting curves from a sweep's frequencies and responses. Missing responses become
 * NaN points, decibels come from |H|, and phases are unwrapped in one pass that carries the last
 * valued phase forward.
 */
#include "sweep/response_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "math/math_constants.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double principal_degrees(Complex h) { return principal_argument(h) * 180 / kPi; }

}  // namespace

bool has_value(Complex h) { return std::isfinite(h.real()) && std::isfinite(h.imag()); }

double decibels(Complex h) {
  if (!has_value(h)) return kNoValue;
  // hypot computes |H| without squaring overflow; H = 0 gives -inf.
  return 20 * std::log10(std::hypot(h.real(), h.imag()));
}

std::size_t ResponseCurves::gaps() const {
  return static_cast<std::size_t>(
      std::count_if(response.begin(), response.end(), [](Complex h) { return !has_value(h); }));
}

ResponseCurves response_curves(std::span<const double> frequency, std::span<const Complex> response) {
  ResponseCurves curves;
  const std::size_t n = frequency.size();
  curves.frequency.assign(frequency.begin(), frequency.end());
  curves.response.assign(n, Complex{kNoValue, kNoValue});
  // Responses beyond the number of frequencies are not copied.
  std::copy_n(response.begin(), std::min(n, response.size()), curves.response.begin());
  curves.decibels.resize(n);
  curves.degrees.resize(n);
  bool have_previous = false;
  double previous = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Complex h = curves.response[i];
    curves.decibels[i] = decibels(h);
    if (!has_value(h)) {
      curves.degrees[i] = kNoValue;
      continue;
    }
    double degrees = principal_degrees(h);
    // Example: a previous phase of -170 and a principal 175 give -170 + remainder(345, 360) = -170
    // - 15 = -185.
    if (have_previous) degrees = previous + std::remainder(degrees - previous, 360.0);
    curves.degrees[i] = previous = degrees;
    have_previous = true;
  }
  return curves;
}
