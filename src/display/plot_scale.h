#pragma once
// The scales of a plot: a value axis in round steps chosen from the data, and
// the marks of a logarithmic frequency axis.

#include <span>
#include <string>
#include <vector>

// A value axis of `intervals` equal steps upwards from `low`.
struct AxisScale {
  double low = 0;
  double step = 1;
  int intervals = 1;

  double high() const { return low + step * intervals; }
  // The value of mark k, 0 at the bottom.
  double mark(int k) const { return low + step * k; }
};

// How the steps of a scale grow: 1, 2, 5 times a power of ten; or for angles
// in degrees 1, 2, 5 and 10 and then 15, 30, 45, 90, 180, 360, going on as
// 500, 1000, 2000, 5000 ...
enum class StepKind { kDecimal, kDegrees };

// The scale of exactly `intervals` steps (2 or more, so that values on
// either side of 0 fit too) whose step is the
// smallest of its kind, and at least `smallest_step`, that takes every value
// from lo to hi (finite, lo <= hi) between its ends; where the values need
// fewer steps, the axis is widened about equally above and below.
AxisScale round_scale(double lo, double hi, int intervals, StepKind kind, double smallest_step);

// The text of a mark of the scale: as many decimals as the step needs, none
// for a whole step.
std::string mark_text(double value, const AxisScale& scale);

// The frequencies marked on a logarithmic axis from low to high (0 < low <
// high): the powers of ten within it; where fewer than two fall there, the
// 1, 2 and 5 of each decade; where still fewer than two, the two ends.
std::vector<double> frequency_marks(double low, double high);

// The text of a frequency mark as engineering notation writes it: 10, 100,
// 1k, 2.5M, 470m.
std::string frequency_text(double frequency);
