#pragma once
// The marker of the Bode screen, as on a network analyzer: it stands on a
// place of the grid, a whole number on a point and a fraction between two
// where a search interpolated; it moves by points and decades, and searches
// jump it. Pure functions of the curves.

#include <cstddef>
#include <optional>

#include "math/complex.h"
#include "sweep/response_curves.h"

// What the readout shows at a place.
struct MarkerReading {
  double frequency = 0;
  // Empty where there is no value: on a point without one, or between two
  // points of which one has none.
  std::optional<Complex> response;
  double decibels = 0;
  double degrees = 0;
};

// The reading at a place from 0 to size() - 1. Between two points the
// frequency is interpolated on the logarithmic axis, |H| in decibels and the
// (unwrapped) phase in degrees linearly along it, and H is made from those
// two; on a point it is the point's own.
MarkerReading reading_at(const ResponseCurves& curves, double place);

// One point to the right (+1) or to the left (-1) of place: from between two
// points, the nearer one in that direction. Kept on the grid.
double step_place(const ResponseCurves& curves, double place, int direction);
// A decade up (+1) or down (-1): the point nearest one decade away, or the
// end of the grid where the decade lies beyond it.
double decade_place(const ResponseCurves& curves, double place, int direction);

// The point of the largest and of the smallest |H|, the first of equals.
std::optional<double> maximum_place(const ResponseCurves& curves);
std::optional<double> minimum_place(const ResponseCurves& curves);

// The level of half the power of the largest |H|: 3.01 dB below it.
std::optional<double> half_power_level(const ResponseCurves& curves);

// Where |H| crosses `level` dB, interpolated between the two points around
// the crossing (a point exactly on the level is a crossing of its own): the
// first after `place`, or, with none after it, the first of all.
std::optional<double> crossing_after(const ResponseCurves& curves, double level, double place);

// The phase margin at a phase: how far it is above -180 degrees, in
// (-180, 180].
double phase_margin(double degrees);
