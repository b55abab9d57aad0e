#include "math/principal_functions.h"

namespace {

// A real value beyond +1: on the cut of asin and acos where the formula's
// value is the one from below the axis.
bool beyond_plus_one(Complex z) { return z.imag() == 0.0 && z.real() > 1.0; }

}  // namespace

Complex principal_sqrt(Complex z) { return std::sqrt(without_negative_zero(z)); }

Complex principal_log(Complex z) { return std::log(without_negative_zero(z)); }

Complex principal_log10(Complex z) { return std::log10(without_negative_zero(z)); }

Complex principal_asin(Complex z) {
  z = without_negative_zero(z);
  if (beyond_plus_one(z)) return std::conj(std::asin(z));
  return std::asin(z);
}

Complex principal_acos(Complex z) {
  z = without_negative_zero(z);
  if (beyond_plus_one(z)) return std::conj(std::acos(z));
  return std::acos(z);
}

Complex principal_atan(Complex z) { return std::atan(without_negative_zero(z)); }
