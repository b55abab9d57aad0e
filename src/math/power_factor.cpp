#include "math/power_factor.h"

#include <cmath>

#include "math/complex_arith.h"

Complex sin_of_acos(Complex x) {
  // With every zero imaginary part +0 (0 − Im x is +0 for either zero), the
  // two roots' angles add up to that of the principal √(1 − x²), which is
  // sin(acos x) for the exact formula, also on the real axis beyond ±1.
  x = without_negative_zero(x);
  Complex one_minus{1.0 - x.real(), 0.0 - x.imag()};
  Complex one_plus{1.0 + x.real(), x.imag()};
  return accurate_multiply(std::sqrt(one_minus), std::sqrt(one_plus));
}

Complex phasor_of_acos(Complex x) {
  // (x + i·sin φ)(x − i·sin φ) = 1, so when one of the two cancels the other
  // does not: the one of modulus at least 1 is formed directly, the other as
  // its inverse.
  Complex s = sin_of_acos(x);
  Complex plus{x.real() - s.imag(), x.imag() + s.real()};
  Complex minus{x.real() + s.imag(), x.imag() - s.real()};
  if (std::abs(plus) >= std::abs(minus)) return plus;
  return accurate_inverse(minus);
}

Complex power_from_real_power(Complex real_power, Complex power_factor) {
  return accurate_multiply(real_power, accurate_divide(phasor_of_acos(power_factor), power_factor));
}

Complex power_from_apparent_power(Complex apparent_power, Complex power_factor) {
  return accurate_multiply(apparent_power, phasor_of_acos(power_factor));
}
