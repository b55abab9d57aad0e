#pragma once
// The response of a sweep as a Bode plot reads it: at each frequency of the
// grid, H and from it |H| in decibels and the phase in degrees. A point
// without a value (the macro failed there, or the sweep stopped before it)
// holds NaN in all three.

#include <cstddef>
#include <span>
#include <vector>

#include "math/complex.h"

// A response to plot: finite in both parts.
bool has_value(Complex h);

// 20 log10 |H|; -inf for 0, NaN for a point without a value.
double decibels(Complex h);

struct ResponseCurves {
  std::vector<double> frequency;  // ascending, as the grid gives them
  std::vector<Complex> response;
  std::vector<double> decibels;
  // Unwrapped: each value within 180 degrees of the one at the point with a
  // value before it, the first in (-180, 180], so that a phase that keeps
  // falling is drawn as one curve (a second-order low-pass ends near -180,
  // never jumps to +180).
  std::vector<double> degrees;

  std::size_t size() const { return frequency.size(); }
  // Points that have no value.
  std::size_t gaps() const;
};

// The curves of a sweep; `response` may be shorter than `frequency` (a sweep
// stopped early): the points beyond it have no value.
ResponseCurves response_curves(std::span<const double> frequency, std::span<const Complex> response);
