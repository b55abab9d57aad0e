/*
 * Values scaled by one shared power of two are turned into pairs of integers, combined by sums,
 * products and powers with no rounding, and turned back into doubles once per part. The shared
 * exponent is chosen from all the values first, so every part converts as an exact integer, and
 * the result is rounded by scaling or by dividing by a positive integer.
 */
#include "math/exact_complex.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rounds the leading double-double of v to a double, then applies both its own power of two and
// the caller's exponent.
double round_part(const BigInteger& v, int exponent) {
  ScaledDoubleDouble p = v.leading_part();
  return std::ldexp(dd_round(p.mantissa), p.exponent + exponent);
}

double round_part_quotient(const BigInteger& n, const ScaledDoubleDouble& d, int exponent) {
  // A zero numerator gives 0 directly, before its leading part is asked for.
  if (n.is_zero()) return 0.0;
  ScaledDoubleDouble p = n.leading_part();
  return std::ldexp(dd_round(dd_div(p.mantissa, d.mantissa)), p.exponent - d.exponent + exponent);
}

}  // namespace

int common_unit_exponent(std::initializer_list<Complex> values) {
  // INT_MAX marks that no non-zero part was seen, so all-zero input yields 0.
  int lowest = INT_MAX;
  for (Complex v : values)
    for (double part : {v.real(), v.imag()})
      if (part != 0.0) lowest = std::min(lowest, unit_exponent(part));
  return lowest == INT_MAX ? 0 : lowest;
}

ExactComplex exact_at_exponent(Complex v, int exponent) {
  return {integer_at_exponent(v.real(), exponent), integer_at_exponent(v.imag(), exponent)};
}

ExactComplex operator+(const ExactComplex& a, const ExactComplex& b) { return {a.re + b.re, a.im + b.im}; }

ExactComplex operator*(const ExactComplex& a, const ExactComplex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

ExactComplex squared(const ExactComplex& v) {
  return {(v.re + v.im) * (v.re - v.im), (v.re * v.im).shifted_left(1)};
}

ExactComplex conjugate(const ExactComplex& v) { return {v.re, -v.im}; }

BigInteger norm(const ExactComplex& v) { return v.re * v.re + v.im * v.im; }

ExactComplex exact_power(const ExactComplex& v, unsigned n) {
  ExactComplex result{BigInteger(1), BigInteger(0)};
  ExactComplex square = v;
  for (; n > 0; n >>= 1) {
    if (n & 1) result = result * square;
    // The last squaring is skipped. For n = 5 (binary 101), the loop squares v to v² and v⁴,
    // multiplies v by v⁴, and stops.
    if (n > 1) square = squared(square);
  }
  return result;
}

int bit_length(const ExactComplex& v) { return std::max(v.re.bit_length(), v.im.bit_length()); }

Complex round_scaled(const ExactComplex& v, int exponent) {
  return {round_part(v.re, exponent), round_part(v.im, exponent)};
}

Complex round_quotient(const ExactComplex& n, const BigInteger& d, int exponent) {
  // The divisor's leading part is taken once and shared by both parts.
  ScaledDoubleDouble divisor = d.leading_part();
  return {round_part_quotient(n.re, divisor, exponent), round_part_quotient(n.im, divisor, exponent)};
}
