#pragma once
// What the special-value tests of the math routines and of the math commands
// compare with: the infinities and NaN, equality that lets NaN equal NaN, and
// one unit in the last place of a double.

#include <cmath>
#include <limits>

namespace special_values {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

inline bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

inline double ulp(double v) {
  return v == 0.0 ? std::numeric_limits<double>::denorm_min() : std::fabs(v) * 0x1p-52;
}

}  // namespace special_values
