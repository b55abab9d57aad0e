#include "math/complex_power.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "math/complex_arith.h"
#include "math/double_double.h"
#include "math/gaussian_power.h"
#include "math/precise_log.h"
#include "math/scaled_complex.h"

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

// m·f·2^n; an exactly zero f gives 0 even where m has overflowed. Scaled
// (n not 0), f is taken apart first, so that a part far below 1 rounds once
// however small it is.
double scaled_part(double m, double f, int n) {
  if (f == 0.0) return 0.0;
  if (n == 0) return m * f;
  int e = 0;
  const double mf = std::frexp(f, &e);
  return std::scalbn(m * mf, n + e);
}

// Beyond this |Re w|, e^w is taken as e^(w − n·ln 2)·2^n, and no finite part
// is lost to a modulus out of range. Past kFarthestScale powers of two no
// part of a finite angle can be finite (or other than 0).
constexpr double kScaledBeyond = 700.0;
constexpr double kFarthestScale = 4000.0;

// e^(wr + i·wi) for double-double wr and wi, as its modulus m, the cosine and
// sine of its angle and a power of two: e^w = m·(c + i·s)·2^n, with m near 1
// unless |wr| is beyond every finite result.
struct ScaledExp {
  double m = 0.0;
  double c = 0.0;
  double s = 0.0;
  int n = 0;
  Complex mantissa() const { return {m * c, m * s}; }
};

ScaledExp scaled_exp_of_precise(DoubleDouble wr, DoubleDouble wi) {
  ScaledExp e;
  if (std::fabs(wr.hi) > kScaledBeyond)
    e.n = static_cast<int>(std::clamp(std::nearbyint(wr.hi / kDdLn2.hi), -kFarthestScale, kFarthestScale));
  DoubleDouble r = dd_sub(wr, dd_mul(kDdLn2, static_cast<double>(e.n)));
  e.m = std::exp(r.hi);
  // e^(hi + lo) = e^hi·(1 + lo) to far below an ulp. An overflowed e^hi
  // stays infinite: inf·lo + inf would be no number for a negative lo.
  if (std::isfinite(e.m)) e.m = std::fma(e.m, r.lo, e.m);
  double c = std::cos(wi.hi);
  double s = std::sin(wi.hi);
  e.c = std::fma(-s, wi.lo, c);
  e.s = std::fma(c, wi.lo, s);
  return e;
}

// exp(wr + i·wi) for double-double wr and wi. Near the ends of the double
// range the modulus is taken by a power of two, so that a finite component
// stays finite and a tiny one is rounded only once.
Complex exp_of_precise(DoubleDouble wr, DoubleDouble wi) {
  if (std::isinf(wr.hi) && wr.hi < 0.0) return {0.0, 0.0};
  if (std::isinf(wr.hi))
    return {scaled_part(wr.hi, std::cos(wi.hi), 0), scaled_part(wr.hi, std::sin(wi.hi), 0)};
  const ScaledExp e = scaled_exp_of_precise(wr, wi);
  return {scaled_part(e.m, e.c, e.n), scaled_part(e.m, e.s, e.n)};
}

// A base a + i·b with |n·b| below this much of |a| is taken by the first-order
// form: the terms in b² are out of reach of a double.
constexpr double kFirstOrderReach = 0x1p-30;
constexpr int kLargestMantissaPower = 64;

// b·v/a·2^n with one rounding in the quotient, for the θ·v of a base a + i·b
// close to the real axis, θ = b/a: θ itself may lie far below the smallest
// double while b·v/a does not.
double ratio_product(double b, double v, double a, int n = 0) {
  if (v == 0.0) return b * v / a;
  int eb = 0, ev = 0, ea = 0;
  double mb = std::frexp(b, &eb);
  double mv = std::frexp(v, &ev);
  double ma = std::frexp(a, &ea);
  DoubleDouble p = two_prod(mb, mv);
  double q = p.hi / ma;
  double r = std::fma(-q, ma, p.hi) + p.lo;
  return std::ldexp(q + r / ma, eb + ev - ea + n);
}

// (a + i·b)^n = a^n·(1 + i·n·b/a) for |n·b| below kFirstOrderReach·|a|. Up
// to kLargestMantissaPower the imaginary part n·a^(n−1)·b is formed from the
// mantissas, so that it stays finite wherever it is, also where a^n is not;
// beyond, a^n must be a normal double. Empty otherwise.
std::optional<Complex> first_order_power(double a, double b, int n) {
  if (std::abs(n) <= kLargestMantissaPower) {
    int ea = 0, eb = 0;
    double ma = std::frexp(a, &ea);
    double mb = std::frexp(b, &eb);
    return Complex{std::pow(a, n), std::ldexp(n * std::pow(ma, n - 1) * mb, ea * (n - 1) + eb)};
  }
  const double p = std::pow(a, n);
  if (!std::isnormal(p)) return {};
  return Complex{p, ratio_product(b, n * p, a)};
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

// exp(x·ln y) where a part of x·ln y lies beyond the double range, so that
// its products cannot be carried in double-doubles: they are formed 2^64
// times smaller. A real part beyond the range makes the modulus 0 or
// infinite, with the parts of the formula's angle; an angle beyond the range
// has no double that stands for it, and the parts are no number unless the
// modulus is 0.
Complex power_beyond_range(const PreciseComplexLog& l, Complex exponent) {
  constexpr int kShift = 64;
  const double xr = std::ldexp(exponent.real(), -kShift), xi = std::ldexp(exponent.imag(), -kShift);
  const DoubleDouble wr = dd_sub(dd_mul(l.re, xr), dd_mul(l.im, xi));
  const DoubleDouble wi = dd_add(dd_mul(l.im, xr), dd_mul(l.re, xi));
  const DoubleDouble re{std::ldexp(wr.hi, kShift), std::ldexp(wr.lo, kShift)};
  const DoubleDouble im{std::ldexp(wi.hi, kShift), std::ldexp(wi.lo, kShift)};
  if (re.hi < -1100.0) return {0.0, 0.0};
  if (!std::isfinite(im.hi))
    return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  return exp_of_precise(std::isfinite(re.hi) ? re : DoubleDouble{re.hi, 0.0}, im);
}

// The k in 0..3 for which i^-k·y lies in the quarter plane around the
// positive reals, |Im| ≤ Re.
int quarter_of(Complex y) {
  double a = y.real(), b = y.imag();
  if (std::fabs(a) >= std::fabs(b)) return a > 0.0 ? 0 : 2;
  return b > 0.0 ? 1 : 3;
}

// y^n = i^(k·n)·(i^-k·y)^n with i^-k·y around the positive reals, where its
// angle, and with it a small part of the power, is worked out to its own
// relative precision: a base close to the imaginary axis or the negative
// reals keeps the part its small part makes. Empty for a base already there.
std::optional<Complex> power_by_quarter_turns(Complex base, double n) {
  int k = quarter_of(base);
  if (k == 0) return {};
  Complex p = power_of(quarter_turns(base, -k), {n, 0.0});
  return quarter_turns(p, static_cast<long long>(std::fmod(n, 4.0)) * k);
}

// base^n for an integer n: exactly where the integers stay short; else by
// the first-order form about the axis the base lies close to, where that
// is close enough; else in integers kept to a fixed length, up to 2^15;
// else turned to the quarter plane around the positive reals. Empty for a
// base there and a larger n.
std::optional<Complex> integer_power(Complex base, Complex exponent) {
  double n = exponent.real();
  if (exponent.imag() != 0.0 || std::trunc(n) != n) return {};
  if (std::fabs(n) > kLargestGaussianPower) return power_by_quarter_turns(base, n);
  const int whole = static_cast<int>(n);
  if (std::optional<Complex> p = short_gaussian_power(base, whole)) return p;
  const int k = quarter_of(base);
  const Complex w = quarter_turns(base, -k);
  if (std::fabs(w.imag()) * std::fabs(n) < kFirstOrderReach * w.real())
    if (std::optional<Complex> p = first_order_power(w.real(), w.imag(), whole))
      return quarter_turns(*p, static_cast<long long>(whole) * k);
  return long_gaussian_power(base, whole);
}

// The exponent of y^x for a base on an axis, y = |y|·e^(iπh), split so that
// the turns of its angle are exact: y^(t + i·s) = exp(t·ln|y| − s·πh)·
// e^(i·(π·t·h + s·ln|y|)), whose whole and quarter turns are taken from t·h
// exactly (h is 0, ±1/2 or ±1), so that what is left keeps its digits also
// where it is far below π, and a part that is exactly 0 comes out so.
struct AxisPowerExponent {
  DoubleDouble wr;    // the real part of x·ln y
  DoubleDouble rest;  // the angle less its quarter turns
  long long quarter_turns = 0;
  bool finite() const { return std::isfinite(wr.hi + wr.lo) && std::isfinite(rest.hi + rest.lo); }
};

AxisPowerExponent axis_power_exponent(const PreciseComplexLog& l, double h, Complex exponent) {
  double t = exponent.real(), s = exponent.imag();
  AxisPowerExponent w;
  w.wr = dd_sub(dd_mul(l.re, t), dd_mul(l.im, s));
  double r = std::remainder(t * h, 2.0);  // exact, in [−1, 1]
  double q = std::nearbyint(2.0 * r);
  double f = r - 0.5 * q;  // exact, in [−1/4, 1/4]
  w.rest = dd_add(dd_mul(kDdPi, f), dd_mul(l.re, s));
  w.quarter_turns = static_cast<long long>(q);
  return w;
}

// A base on an axis off the positive reals, y = |y|·e^(iπh) with h = ±1/2
// or, for a negative real y, ±1 by the sign of the zero imaginary part, by
// the exponent above: (−1)^0.5 is i. Empty for other bases.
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
  const AxisPowerExponent w = axis_power_exponent(l, h, exponent);
  if (!w.finite()) return power_beyond_range(l, exponent);
  Complex v = exp_of_precise(w.wr, w.rest);
  if (exponent.imag() == 0.0) {
    // A real power's modulus |y|^t straight from pow: exact where it is
    // exact, so that (−4)^2.5 is 32i.
    double m = std::pow(std::fabs(a) + std::fabs(b), exponent.real());
    Complex turn = exp_of_precise({0.0, 0.0}, w.rest);
    if (std::isnormal(m)) v = {m * turn.real(), m * turn.imag()};
  }
  return without_negative_zero(quarter_turns(v, w.quarter_turns));
}

// a^x for a real a other than 0, the sign of the zero imaginary part `side`
// choosing the side of the cut for a negative a, as a mantissa and a power of
// two, so that a modulus beyond the double range does not take the parts
// with it. Empty where x·ln a lies beyond the range itself.
std::optional<ScaledComplex> scaled_power_of_real(double a, double side, Complex exponent) {
  const double h = a > 0.0 ? 0.0 : (std::signbit(side) ? -1.0 : 1.0);
  const AxisPowerExponent w = axis_power_exponent(precise_log({a, side}), h, exponent);
  if (!w.finite()) return {};
  const ScaledExp e = scaled_exp_of_precise(w.wr, w.rest);
  return ScaledComplex{quarter_turns(e.mantissa(), w.quarter_turns), e.n};
}

// The ratio of the small part to the large below which the second-order
// terms of (1 + iθ)^x are out of reach of a double, for exponents up to
// kLargestLinearExponent.
constexpr double kLinearRatio = 0x1p-100;
constexpr double kLargestLinearExponent = 0x1p+40;

// The same where a^x lies beyond the double range: worked out 2^n times
// smaller, so that the part that i·x·θ makes stays finite where it is in
// range ((1e300 + 1e-300·i)^1.5 is (inf, 1.5e-150)), and is infinite only
// where it is out of range too.
std::optional<Complex> power_near_real_axis_beyond_range(Complex base, Complex exponent) {
  double a = base.real(), b = base.imag();
  const std::optional<ScaledComplex> p = scaled_power_of_real(a, std::copysign(0.0, b), exponent);
  // A modulus beyond even the scaled range leaves no part finite.
  if (!p || !is_finite(p->mantissa)) return {};
  const Complex q = accurate_multiply(exponent, p->mantissa);
  const int n = p->exponent;
  return Complex{scaled_part(1.0, p->mantissa.real(), n) - ratio_product(b, q.imag(), a, n),
                 scaled_part(1.0, p->mantissa.imag(), n) + ratio_product(b, q.real(), a, n)};
}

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
  if (!is_finite(p)) return power_near_real_axis_beyond_range(base, exponent).value_or(p);
  Complex q = accurate_multiply(exponent, p);
  if (!is_finite(q)) return {};
  return Complex{p.real() - ratio_product(b, q.imag(), a), p.imag() + ratio_product(b, q.real(), a)};
}

// y^x with the sign of a zero imaginary part of y choosing the side of the
// cut, for the paths above that approach the negative real axis from a side.
Complex power_of(Complex base, Complex exponent) {
  if (is_zero(base)) return power_of_zero(exponent);
  if (!is_finite(base) || !is_finite(exponent)) return std::exp(exponent * std::log(base));
  if (is_real_power(base, exponent)) return {std::pow(base.real(), exponent.real()), 0.0};
  if (std::optional<Complex> p = integer_power(base, exponent)) return *p;
  if (std::optional<Complex> p = power_of_axis_base(base, exponent)) return *p;
  if (std::optional<Complex> p = power_near_real_axis(base, exponent)) return *p;

  PreciseComplexLog l = precise_log(base);
  double xr = exponent.real();
  double xi = exponent.imag();
  DoubleDouble wr = dd_sub(dd_mul(l.re, xr), dd_mul(l.im, xi));
  DoubleDouble wi = dd_add(dd_mul(l.im, xr), dd_mul(l.re, xi));
  if (!std::isfinite(wr.hi + wr.lo) || !std::isfinite(wi.hi + wi.lo)) return power_beyond_range(l, exponent);
  return exp_of_precise(wr, wi);
}

}  // namespace

Complex complex_power(Complex base, Complex exponent) {
  return power_of(without_negative_zero(base), without_negative_zero(exponent));
}
