#pragma once
// One complex number: two IEEE-754 doubles, real part first.

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>

using Complex = std::complex<double>;

// Equal bit for bit: a NaN equals a NaN of the same bits, -0 differs from +0.
inline bool same_bits(Complex a, Complex b) {
  return ((std::bit_cast<std::uint64_t>(a.real()) ^ std::bit_cast<std::uint64_t>(b.real())) |
          (std::bit_cast<std::uint64_t>(a.imag()) ^ std::bit_cast<std::uint64_t>(b.imag()))) == 0;
}

// v with each zero part made +0. The screen shows no sign of a zero, so no
// result may depend on it: every function with a branch cut reads its
// operands through this, and a zero part always lies on the side of +0.
inline Complex without_negative_zero(Complex v) { return {v.real() + 0.0, v.imag() + 0.0}; }

// The principal argument in (-pi, pi]: 0 for zero, and a zero imaginary part
// counts as +0 whatever its sign, so a negative real value has angle +pi.
inline double principal_argument(Complex z) {
  const double im = z.imag() == 0 ? 0.0 : z.imag();
  if (z.real() == 0 && im == 0) return 0.0;
  return std::atan2(im, z.real());
}
