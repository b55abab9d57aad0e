/*
 * Checks a guarded value's magnitude against kDivisorThreshold and refuses NaN; a complex value is
 * judged by its modulus.
 */
#include "core/division_guard.h"

#include <cmath>

#include "core/calc_state.h"

bool guard_allows(double magnitude) { return !std::isnan(magnitude) && magnitude >= kDivisorThreshold; }

bool guard_allows(Complex value) {
  if (std::isnan(value.real()) || std::isnan(value.imag())) return false;
  return guard_allows(std::hypot(value.real(), value.imag()));
}
