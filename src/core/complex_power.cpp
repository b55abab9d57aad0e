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

Complex power_of(Complex base, Complex exponent);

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

// i^k·v.
Complex quarter_turns(Complex v, long long k) {
  switch (((k % 4) + 4) % 4) {
    case 1: return {-v.imag(), v.real()};
    case 2: return -v;
    case 3: return {v.imag(), -v.real()};
    default: return v;
  }
}

// A base on an axis off the positive reals, y = |y|·e^(iπh) with h = ±1/2
// or, for a negative real y, ±1 by the sign of the zero imaginary part:
// y^(t + i·s) = exp(t·ln|y| − s·πh)·e^(i·(π·t·h + s·ln|y|)). The whole and
// quarter turns of the angle are taken from t·h exactly, so that what is
// left keeps its digits also where it is far below π, and a part that is
// exactly 0 comes out so: (−1)^0.5 is i. Empty for other bases.
std::optional<Complex> power_of_axis_base(Complex base, Complex exponent) {
  double a = base.real(), b = base.imag();
  double h = 0.0;
  if (b == 0.0 && a < 0.0)
    h = std::signbit(b) ? -1.0 : 1.0;
  else if (a == 0.0)
    h = b > 0.0 ? 0.5 : -0.5;
  else
    return {};
  PreciseComplexLog l = precise_log(base);  // l.im is π·h
  double t = exponent.real(), s = exponent.imag();
  DoubleDouble wr = dd_sub(dd_mul(l.re, t), dd_mul(l.im, s));
  double r = std::remainder(t * h, 2.0);  // exact, in [−1, 1]
  double q = std::nearbyint(2.0 * r);
  double f = r - 0.5 * q;  // exact, in [−1/4, 1/4]
  DoubleDouble rest = dd_add(dd_mul(kDdPi, f), dd_mul(l.re, s));
  Complex v = exp_of_precise(wr, rest);
  if (s == 0.0) {
    // A real power's modulus |y|^t straight from pow: exact where it is
    // exact, so that (−4)^2.5 is 32i.
    double m = std::pow(std::fabs(a) + std::fabs(b), t);
    Complex turn = exp_of_precise({0.0, 0.0}, rest);
    if (std::isnormal(m)) v = {m * turn.real(), m * turn.imag()};
  }
  return without_negative_zero(quarter_turns(v, static_cast<long long>(q)));
}

// b·v/a with one rounding in the quotient, for the θ·v of a base a + i·b
// close to the real axis, θ = b/a: θ itself may lie far below the smallest
// double while b·v/a does not.
double ratio_product(double b, double v, double a) {
  if (v == 0.0) return b * v / a;
  int eb = 0, ev = 0, ea = 0;
  double mb = std::frexp(b, &eb);
  double mv = std::frexp(v, &ev);
  double ma = std::frexp(a, &ea);
  DoubleDouble p = two_prod(mb, mv);
  double q = p.hi / ma;
  double r = std::fma(-q, ma, p.hi) + p.lo;
  return std::ldexp(q + r / ma, eb + ev - ea);
}

// The ratio of the small part to the large below which the second-order
// terms of (1 + iθ)^x are out of reach of a double, for exponents up to
// kLargestLinearExponent.
constexpr double kLinearRatio = 0x1p-100;
constexpr double kLargestLinearExponent = 0x1p+40;

// y = a·(1 + iθ) with θ = b/a tiny: y^x = a^x·(1 + i·x·θ) to far below an
// ulp, where a^x is taken on the side of the cut that the sign of b selects.
// The angle θ never has to be formed, so the small component of the power
// that it makes is kept also where θ is far below the double range, and is
// not lost next to π for a negative a. Empty when y is not that close to
// the real axis.
std::optional<Complex> power_near_real_axis(Complex base, Complex exponent) {
  double a = base.real(), b = base.imag();
  if (b == 0.0 || !(std::fabs(b) < kLinearRatio * std::fabs(a))) return {};
  if (!(std::abs(exponent) <= kLargestLinearExponent)) return {};
  Complex p = power_of({a, std::copysign(0.0, b)}, exponent);
  if (!is_finite(p)) return p;
  Complex q = accurate_multiply(exponent, p);
  if (!is_finite(q)) return {};
  return Complex{p.real() - ratio_product(b, q.imag(), a), p.imag() + ratio_product(b, q.real(), a)};
}

// An integer power of a base close to the imaginary axis: y^n = i^n·(−i·y)^n,
// and −i·y is close to the real axis.
std::optional<Complex> integer_power_near_imaginary_axis(Complex base, Complex exponent) {
  double n = exponent.real();
  if (exponent.imag() != 0.0 || std::trunc(n) != n || !(std::fabs(n) <= kLargestLinearExponent)) return {};
  if (!(std::fabs(base.real()) < kLinearRatio * std::fabs(base.imag()))) return {};
  std::optional<Complex> p = power_near_real_axis({base.imag(), -base.real()}, exponent);
  if (!p) return {};
  return quarter_turns(*p, static_cast<long long>(n));
}

// y^x with the sign of a zero imaginary part of y choosing the side of the
// cut, for the paths above that approach the negative real axis from a side.
Complex power_of(Complex base, Complex exponent) {
  if (is_zero(base)) return power_of_zero(exponent);
  if (!is_finite(base) || !is_finite(exponent)) return std::exp(exponent * std::log(base));
  if (is_real_power(base, exponent)) return {std::pow(base.real(), exponent.real()), 0.0};
  if (std::optional<Complex> p = multiplied_power(base, exponent)) return *p;
  if (std::optional<Complex> p = power_of_axis_base(base, exponent)) return *p;
  if (std::optional<Complex> p = power_near_real_axis(base, exponent)) return *p;
  if (std::optional<Complex> p = integer_power_near_imaginary_axis(base, exponent)) return *p;

  PreciseComplexLog l = precise_log(base);
  double xr = exponent.real();
  double xi = exponent.imag();
  DoubleDouble wr = dd_sub(dd_mul(l.re, xr), dd_mul(l.im, xi));
  DoubleDouble wi = dd_add(dd_mul(l.im, xr), dd_mul(l.re, xi));
  return exp_of_precise(wr, wi);
}

}  // namespace

Complex complex_power(Complex base, Complex exponent) {
  return power_of(without_negative_zero(base), without_negative_zero(exponent));
}
