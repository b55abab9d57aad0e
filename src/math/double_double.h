#pragma once
// Unevaluated sums of two doubles (about 106 bits). The complex power needs its
// exponent x·ln y to far more than double precision: an error of one part in
// 2^53 in a logarithm of 700 already costs hundreds of ulp in the result.
//
// Every routine relies on std::fma giving one rounding; the error-free
// transformations (two_sum, two_prod) are exact for finite, non-overflowing
// operands.

#include <cmath>

struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;
};

// a + b = s + e exactly, for any order of magnitude.
inline DoubleDouble two_sum(double a, double b) {
  double s = a + b;
  double bb = s - a;
  double e = (a - (s - bb)) + (b - bb);
  return {s, e};
}

// Same as two_sum when |a| >= |b| (or a is zero).
inline DoubleDouble fast_two_sum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// a·b = p + e exactly, unless the product under- or overflows.
inline DoubleDouble two_prod(double a, double b) {
  double p = a * b;
  return {p, std::fma(a, b, -p)};
}

inline DoubleDouble dd_neg(DoubleDouble a) { return {-a.hi, -a.lo}; }

// Sum with both halves carried, so that cancellation of the high parts keeps
// the low parts' digits.
inline DoubleDouble dd_add(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = two_sum(a.hi, b.hi);
  DoubleDouble t = two_sum(a.lo, b.lo);
  s.lo += t.hi;
  s = fast_two_sum(s.hi, s.lo);
  s.lo += t.lo;
  return fast_two_sum(s.hi, s.lo);
}

inline DoubleDouble dd_add(DoubleDouble a, double b) {
  DoubleDouble s = two_sum(a.hi, b);
  s.lo += a.lo;
  return fast_two_sum(s.hi, s.lo);
}

inline DoubleDouble dd_sub(DoubleDouble a, DoubleDouble b) { return dd_add(a, dd_neg(b)); }

inline DoubleDouble dd_mul(DoubleDouble a, double b) {
  DoubleDouble p = two_prod(a.hi, b);
  p.lo = std::fma(a.lo, b, p.lo);
  return fast_two_sum(p.hi, p.lo);
}

inline DoubleDouble dd_mul(DoubleDouble a, DoubleDouble b) {
  DoubleDouble p = two_prod(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return fast_two_sum(p.hi, p.lo);
}

// A quotient and one correction: relative error a few times 2^-106.
inline DoubleDouble dd_div(DoubleDouble a, DoubleDouble b) {
  double q1 = a.hi / b.hi;
  DoubleDouble r = dd_sub(a, dd_mul(b, q1));
  return fast_two_sum(q1, r.hi / b.hi);
}

// The double nearest to the pair.
inline double dd_round(DoubleDouble a) { return a.hi + a.lo; }

// Constants as pairs: the double nearest the true value and the double
// nearest the remainder.
inline constexpr DoubleDouble kDdLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
inline constexpr DoubleDouble kDdPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
inline constexpr DoubleDouble kDdHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
inline constexpr DoubleDouble kDdThird{0x1.5555555555555p-2, 0x1.5555555555555p-56};
