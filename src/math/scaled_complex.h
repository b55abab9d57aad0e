#pragma once
// A finite complex value split into a power of two and a mantissa whose larger
// part lies in [1, 2). Working on mantissas keeps intermediate products and
// sums inside the double range; the exponents are added up as integers.

#include <algorithm>
#include <cmath>

#include "math/complex.h"

struct ScaledComplex {
  Complex mantissa;
  int exponent = 0;  // value = mantissa · 2^exponent
};

inline bool is_finite(Complex v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }
inline bool is_zero(Complex v) { return v.real() == 0.0 && v.imag() == 0.0; }

// The larger of |Re v| and |Im v|; not a number when either part is not.
inline double larger_part(Complex v) {
  double a = std::fabs(v.real());
  double b = std::fabs(v.imag());
  return a >= b ? a : b;
}

// True when the larger part of v lies between low and high (and so is neither
// zero nor infinite nor a NaN): the common case, which needs no scaling when
// the bounds keep the operation's intermediates in range.
inline bool within_exponent(Complex v, double low, double high) {
  double m = larger_part(v);
  return m >= low && m <= high;
}

// The binary exponent of the larger part; 0 for zero. v must be finite.
inline int magnitude_exponent(Complex v) {
  double m = std::max(std::fabs(v.real()), std::fabs(v.imag()));
  return m == 0.0 ? 0 : std::ilogb(m);
}

inline Complex scale_by_power_of_two(Complex v, int exponent) {
  if (exponent == 0) return v;
  return {std::scalbn(v.real(), exponent), std::scalbn(v.imag(), exponent)};
}

// v must be finite. Zero splits into zero and exponent 0.
inline ScaledComplex split_scale(Complex v) {
  int e = magnitude_exponent(v);
  return {scale_by_power_of_two(v, -e), e};
}

// split_scale when split is true, else v as it is with exponent 0.
inline ScaledComplex scaled_if(bool split, Complex v) { return split ? split_scale(v) : ScaledComplex{v, 0}; }
