/*
 * Chooses round axis steps and the marks of logarithmic axes. round_scale walks next_step up from
 * the smallest allowed step until the values fit the intervals asked for, then spreads the unused
 * intervals around them; mark_text writes marks with only the decimals the step needs.
 */
#include "display/plot_scale.h"

#include <algorithm>
#include <cmath>

#include "display/number_format.h"

namespace {

// The next step of its kind after `step`.
double next_step(double step, StepKind kind) {
  if (kind == StepKind::kDegrees && step >= 10 && step < 360) {
    static constexpr double kAngles[] = {10, 15, 30, 45, 90, 180, 360};
    return *std::upper_bound(std::begin(kAngles), std::end(kAngles), step);
  }
  if (kind == StepKind::kDegrees && step == 360) return 500;
  // The 1e-9 keeps a log10 just under a whole number from dropping a decade. E.g. step 500 gives
  // power 100 and mantissa 5, so the next step is 1000.
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double mantissa = step / power;
  if (mantissa < 1.5) return 2 * power;
  if (mantissa < 3.5) return 5 * power;
  return 10 * power;
}

// The first step of its kind that is at least `smallest`.
double first_step(double smallest, StepKind kind) {
  // Starts at the power of ten at or below smallest and steps up until it reaches it; e.g.
  // smallest 3 goes 1, 2, 5, and in degrees 20 goes 10, 15, 30.
  double step = std::pow(10.0, std::floor(std::log10(smallest)));
  while (step < smallest * (1 - 1e-9)) step = next_step(step, kind);
  return step;
}

// Marks of the step that the values need between them: from the one at or
// below lo to the one at or above hi.
struct Needed {
  double bottom;
  int intervals;
};

Needed needed(double lo, double hi, double step) {
  const double bottom = std::floor(lo / step);
  const double top = std::ceil(hi / step);
  // The cap keeps the cast to int in range. E.g. lo -3, hi 7, step 5: bottom -1, top 2, so three
  // intervals.
  return {bottom, static_cast<int>(std::min(top - bottom, 1e9))};
}

}  // namespace

AxisScale round_scale(double lo, double hi, int intervals, StepKind kind, double smallest_step) {
  intervals = std::max(intervals, 2);
  double step = first_step(smallest_step, kind);
  Needed n = needed(lo, hi, step);
  while (n.intervals > intervals) {
    step = next_step(step, kind);
    n = needed(lo, hi, step);
  }
  // The room left over goes below rather than above when it is odd.
  const int spare = intervals - n.intervals;
  // E.g. 4 intervals where 3 are needed: spare 1 lowers the bottom by one step, so -3..7 with step
  // 5 becomes -10..10.
  const double bottom = n.bottom - (spare - spare / 2);
  return {bottom * step, step, intervals};
}

std::string mark_text(double value, const AxisScale& scale) {
  int decimals = 0;
  while (decimals < 6 && std::fabs(scale.step * std::pow(10.0, decimals) -
                                   std::round(scale.step * std::pow(10.0, decimals))) > 1e-6)
    ++decimals;
  const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  if (decimals == 0) return format_real(rounded, NumberFormat::kFixed, 1);
  return format_real(rounded, NumberFormat::kFixed, decimals);
}

std::vector<double> frequency_marks(double low, double high) {
  const double tolerance = 1e-9;
  const auto within = [&](double f) { return f >= low * (1 - tolerance) && f <= high * (1 + tolerance); };
  std::vector<double> marks;
  // Powers of ten come first; e.g. 30 to 300 holds only 100, so the 1, 2, 5 marks 50, 100, 200 are
  // used instead, and 30 to 40 falls back to its two ends.
  const int first = static_cast<int>(std::floor(std::log10(low)));
  const int last = static_cast<int>(std::ceil(std::log10(high)));
  for (int e = first; e <= last; ++e)
    if (within(std::pow(10.0, e))) marks.push_back(std::pow(10.0, e));
  if (marks.size() >= 2) return marks;
  marks.clear();
  for (int e = first; e <= last; ++e)
    for (double m : {1.0, 2.0, 5.0})
      if (within(m * std::pow(10.0, e))) marks.push_back(m * std::pow(10.0, e));
  if (marks.size() >= 2) return marks;
  return {low, high};
}

std::string frequency_text(double frequency) { return format_real(frequency, NumberFormat::kEngineering, 3); }
