#include "core/complex_arith.h"

#include <cmath>

#include "core/double_double.h"
#include "core/scaled_complex.h"

namespace {

// a·c − b·d with only the rounding of b·d carried along (Kahan): the result
// is within about one ulp even when the two products nearly cancel.
double difference_of_products(double a, double c, double b, double d) {
  double w = b * d;
  double e = std::fma(b, d, -w);  // b·d = w + e exactly
  double f = std::fma(a, c, -w);
  return f - e;
}

// a·d + b·c, the same way.
double sum_of_products(double a, double d, double b, double c) {
  double w = b * c;
  double e = std::fma(b, c, -w);
  double f = std::fma(a, d, w);
  return f + e;
}

Complex multiply_in_range(Complex u, Complex v) {
  return {difference_of_products(u.real(), v.real(), u.imag(), v.imag()),
          sum_of_products(u.real(), v.imag(), u.imag(), v.real())};
}

Complex square_in_range(Complex u) {
  return {difference_of_products(u.real(), u.real(), u.imag(), u.imag()),
          2.0 * (u.real() * u.imag())};
}

// True when the products of operands with these exponents, and the rounding
// errors of those products, are normal finite doubles.
bool products_in_range(int exponent_sum) { return exponent_sum > -900 && exponent_sum < 1000; }

// Operands whose larger parts lie in this range need no scaling at all for a
// product, a square or a quotient: every product of two parts and its
// rounding error stays normal and finite.
bool needs_no_scaling(Complex v) { return within_exponent(v, 0x1p-440, 0x1p+440); }

// a / b for double-double operands, rounded once to double.
double quotient(DoubleDouble a, DoubleDouble b) {
  double q = a.hi / b.hi;
  DoubleDouble r = dd_sub(a, dd_mul(b, q));
  return q + r.hi / b.hi;
}

// n / d for operands that need no scaling: numerator and
// denominator are formed exactly as double-doubles, so the only rounding
// that matters is the final one.
Complex divide_mantissas(Complex n, Complex d) {
  double a = n.real(), b = n.imag(), c = d.real(), e = d.imag();
  DoubleDouble den = dd_add(two_prod(c, c), two_prod(e, e));
  DoubleDouble re = dd_add(two_prod(a, c), two_prod(b, e));
  DoubleDouble im = dd_sub(two_prod(b, c), two_prod(a, e));
  return {quotient(re, den), quotient(im, den)};
}

}  // namespace

Complex accurate_multiply(Complex u, Complex v) {
  if (needs_no_scaling(u) && needs_no_scaling(v)) return multiply_in_range(u, v);
  if (!is_finite(u) || !is_finite(v)) return u * v;  // the library's rules for infinities
  ScaledComplex su = split_scale(u);
  ScaledComplex sv = split_scale(v);
  if (products_in_range(su.exponent + sv.exponent)) return multiply_in_range(u, v);
  return scale_by_power_of_two(multiply_in_range(su.mantissa, sv.mantissa),
                               su.exponent + sv.exponent);
}

Complex accurate_square(Complex u) {
  if (needs_no_scaling(u)) return square_in_range(u);
  if (!is_finite(u)) return u * u;
  ScaledComplex su = split_scale(u);
  if (products_in_range(2 * su.exponent)) return square_in_range(u);
  return scale_by_power_of_two(square_in_range(su.mantissa), 2 * su.exponent);
}

Complex accurate_divide(Complex n, Complex d) {
  if (needs_no_scaling(n) && needs_no_scaling(d)) return divide_mantissas(n, d);
  if (!is_finite(n) || !is_finite(d) || is_zero(d)) return n / d;
  ScaledComplex sn = split_scale(n);
  ScaledComplex sd = split_scale(d);
  return scale_by_power_of_two(divide_mantissas(sn.mantissa, sd.mantissa),
                               sn.exponent - sd.exponent);
}

Complex accurate_inverse(Complex d) { return accurate_divide(Complex{1.0, 0.0}, d); }
