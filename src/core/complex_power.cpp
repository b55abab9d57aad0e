#include "core/complex_power.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/complex_arith.h"
#include "core/double_double.h"
#include "core/exact_complex.h"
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

// An integer power whose exact value takes at most this many bits is worked
// out in integers (exact_complex.h) and rounded once, so that every part is
// as good as a double allows whatever cancels on the way: (1 + i)^4 is −4,
// not −4 + 5e-16·i, and (1e-100 + 1e-300·i)^-3 keeps its part −3e100. That
// covers every power up to kLargestFirstOrderPower except those of a base
// within 2^-400 of an axis, whose integers would be long, and the powers up
// to about 600 of any other base.
constexpr int kLargestExactPowerBits = 1 << 15;
constexpr double kLargestFirstOrderPower = 64;

std::optional<Complex> exact_integer_power(Complex base, int n) {
  int e = common_unit_exponent({base});
  ExactComplex b = exact_at_exponent(base, e);
  unsigned m = static_cast<unsigned>(n < 0 ? -n : n);
  if (static_cast<double>(bit_length(b)) * m > kLargestExactPowerBits) return {};
  ExactComplex p = exact_power(b, m);
  int scale = e * static_cast<int>(m);
  if (n >= 0) return round_scaled(p, scale);
  return round_quotient(conjugate(p), norm(p), -scale);
}

// (a + i·b)^n = a^n·(1 + i·n·b/a) for |b| below 2^-400·|a|: the terms in b²
// are far out of reach. The imaginary part n·a^(n−1)·b is formed from the
// mantissas, so that it stays finite wherever it is, also where a^n is not.
Complex first_order_power(double a, double b, int n) {
  int ea = 0, eb = 0;
  double ma = std::frexp(a, &ea);
  double mb = std::frexp(b, &eb);
  return {std::pow(a, n), std::ldexp(n * std::pow(ma, n - 1) * mb, ea * (n - 1) + eb)};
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

// base^n for an integer n: exactly where the integers stay short, else for
// a small n by the first-order form about the axis the base lies close to,
// else turned to the quarter plane around the positive reals. Empty for a
// base there and a large n.
std::optional<Complex> integer_power(Complex base, Complex exponent) {
  double n = exponent.real();
  if (exponent.imag() != 0.0 || std::trunc(n) != n) return {};
  if (std::fabs(n) <= kLargestExactPowerBits) {
    if (std::optional<Complex> p = exact_integer_power(base, static_cast<int>(n))) return p;
    if (std::fabs(n) <= kLargestFirstOrderPower) {
      int k = quarter_of(base);
      Complex w = quarter_turns(base, -k);
      return quarter_turns(first_order_power(w.real(), w.imag(), static_cast<int>(n)),
                           static_cast<long long>(n) * k);
    }
  }
  return power_by_quarter_turns(base, n);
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
  return exp_of_precise(wr, wi);
}

}  // namespace

Complex complex_power(Complex base, Complex exponent) {
  return power_of(without_negative_zero(base), without_negative_zero(exponent));
}
