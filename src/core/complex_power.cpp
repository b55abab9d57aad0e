#include "core/complex_power.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/complex_arith.h"
#include "core/double_double.h"
#include "core/precise_complex.h"
#include "core/precise_log.h"
#include "core/scaled_complex.h"

namespace {

Complex power_of_zero(Complex exponent) {
  if (exponent.real() > 0.0) return {0.0, 0.0};
  if (exponent.real() == 0.0 && exponent.imag() == 0.0) return {1.0, 0.0};
  if (exponent.real() < 0.0) return {std::numeric_limits<double>::infinity(), 0.0};
  return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
}

// Both real, and the power real by definition: a positive base, or an
// integer exponent (where the principal value's angle is a multiple of π).
bool is_real_power(Complex base, Complex exponent) {
  if (base.imag() != 0.0 || exponent.imag() != 0.0) return false;
  return base.real() > 0.0 || std::trunc(exponent.real()) == exponent.real();
}

// m·f·2^n; an exactly zero f gives 0 even where m has overflowed.
double scaled_part(double m, double f, int n) { return f == 0.0 ? 0.0 : std::scalbn(m * f, n); }

// exp(wr + i·wi) for double-double wr and wi. Near the ends of the double
// range the modulus is taken by a power of two, so that a finite component
// stays finite and a tiny one is rounded only once.
Complex exp_of_precise(DoubleDouble wr, DoubleDouble wi) {
  int n = 0;
  if (wr.hi > 700.0) n = 128;
  if (wr.hi < -700.0) n = -128;
  DoubleDouble r = dd_sub(wr, dd_mul(kDdLn2, static_cast<double>(n)));
  double m = std::exp(r.hi);
  m = std::fma(m, r.lo, m);  // e^(hi + lo) = e^hi·(1 + lo) to far below an ulp
  double c = std::cos(wi.hi);
  double s = std::sin(wi.hi);
  double cos_w = std::fma(-s, wi.lo, c);
  double sin_w = std::fma(c, wi.lo, s);
  return {scaled_part(m, cos_w, n), scaled_part(m, sin_w, n)};
}

// Integer powers up to this size are multiplied out: the components then come
// out correctly rounded, so that (1 + i)^4 is −4 and not −4 + 5e-16·i.
constexpr double kLargestMultipliedPower = 64;

// base^n by repeated squaring in double-double; empty when n is not a small
// integer or the power leaves the double range on the way.
std::optional<Complex> multiplied_power(Complex base, Complex exponent) {
  double n = exponent.real();
  if (exponent.imag() != 0.0 || !(std::fabs(n) <= kLargestMultipliedPower) || std::trunc(n) != n) return {};
  PreciseComplex result{{1.0, 0.0}, {0.0, 0.0}};
  PreciseComplex square{{base.real(), 0.0}, {base.imag(), 0.0}};
  for (int k = static_cast<int>(std::fabs(n)); k > 0; k >>= 1) {
    if (k & 1) result = precise_multiply(result, square);
    if (k > 1) square = precise_multiply(square, square);
  }
  Complex r = round_precise(result);
  if (!is_finite(r) || (n < 0 && is_zero(r))) return {};
  return n < 0 ? accurate_inverse(r) : r;
}

}  // namespace

Complex complex_power(Complex base, Complex exponent) {
  if (is_zero(base)) return power_of_zero(exponent);
  if (!is_finite(base) || !is_finite(exponent)) return std::exp(exponent * std::log(base));
  if (is_real_power(base, exponent)) return {std::pow(base.real(), exponent.real()), 0.0};
  if (std::optional<Complex> p = multiplied_power(base, exponent)) return *p;

  PreciseComplexLog l = precise_log(base);
  double xr = exponent.real();
  double xi = exponent.imag();
  DoubleDouble wr = dd_sub(dd_mul(l.re, xr), dd_mul(l.im, xi));
  DoubleDouble wi = dd_add(dd_mul(l.im, xr), dd_mul(l.re, xi));
  return exp_of_precise(wr, wi);
}
