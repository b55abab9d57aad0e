#include "core/power_factor.h"

#include <cmath>

#include "core/complex_arith.h"

Complex sin_of_acos(Complex x) {
  // 1 − x is formed part by part so that the sign of a zero imaginary part
  // turns over, as it must for the side of the cut to stay the same.
  Complex one_minus{1.0 - x.real(), -x.imag()};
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
