#include "math/complex_arith.h"

#include <cmath>

#include "math/double_double.h"
#include "math/scaled_complex.h"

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
  return {difference_of_products(u.real(), u.real(), u.imag(), u.imag()), 2.0 * (u.real() * u.imag())};
}

// A part this close to 1 (or zero) can meet any other such part in a product
// without scaling: the product and its rounding error are normal and finite.
bool moderate_part(double x) {
  double m = std::fabs(x);
  return m == 0.0 || (m >= 0x1p-460 && m <= 0x1p+460);
}

bool moderate(Complex v) { return moderate_part(v.real()) && moderate_part(v.imag()); }

// A sum of exact products carried as a double-double mantissa and its own
// power of two, so that a term far smaller than the other operand's parts is
// neither flushed to zero nor rounded in the subnormal range. A zero value
// keeps its sign in mantissa.hi.
struct ScaledTerm {
  DoubleDouble mantissa;
  int exponent = 0;
  bool is_zero() const { return mantissa.hi == 0.0; }
};

// x·y exactly: the product of the two binary mantissas, whose size is
// between 1/4 and 1, and the sum of the two exponents.
ScaledTerm exact_product(double x, double y) {
  if (x == 0.0 || y == 0.0) return {{x * y, 0.0}, 0};
  int ex = 0, ey = 0;
  double mx = std::frexp(x, &ex);
  double my = std::frexp(y, &ey);
  return {two_prod(mx, my), ex + ey};
}

DoubleDouble shifted(DoubleDouble a, int exponent) {
  return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// p + q, brought to the larger exponent. A term shifted below the subnormal
// range is then under 2^-1000 of the other and cannot change its rounding.
ScaledTerm add_terms(const ScaledTerm& p, const ScaledTerm& q) {
  if (p.is_zero() && q.is_zero()) return {{p.mantissa.hi + q.mantissa.hi, 0.0}, 0};
  if (q.is_zero()) return p;
  if (p.is_zero()) return q;
  if (p.exponent >= q.exponent)
    return {dd_add(p.mantissa, shifted(q.mantissa, q.exponent - p.exponent)), p.exponent};
  return {dd_add(shifted(p.mantissa, p.exponent - q.exponent), q.mantissa), q.exponent};
}

ScaledTerm negated(ScaledTerm t) { return {dd_neg(t.mantissa), t.exponent}; }

double rounded(const ScaledTerm& t) { return std::ldexp(dd_round(t.mantissa), t.exponent); }

// a·c − b·d and a·d + b·c, each from its own exact products.
ScaledTerm scaled_difference(double a, double c, double b, double d) {
  return add_terms(exact_product(a, c), negated(exact_product(b, d)));
}

ScaledTerm scaled_sum(double a, double d, double b, double c) {
  return add_terms(exact_product(a, d), exact_product(b, c));
}

Complex multiply_scaled(Complex u, Complex v) {
  return {rounded(scaled_difference(u.real(), v.real(), u.imag(), v.imag())),
          rounded(scaled_sum(u.real(), v.imag(), u.imag(), v.real()))};
}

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

// p / q for a nonzero q, rounded once (twice only where the quotient is
// subnormal).
double scaled_quotient(const ScaledTerm& p, const ScaledTerm& q) {
  if (p.is_zero()) return p.mantissa.hi / q.mantissa.hi;
  return std::ldexp(quotient(p.mantissa, q.mantissa), p.exponent - q.exponent);
}

// The same as divide_mantissas with every product at its own scale.
Complex divide_scaled(Complex n, Complex d) {
  double a = n.real(), b = n.imag(), c = d.real(), e = d.imag();
  ScaledTerm den = scaled_sum(c, c, e, e);
  return {scaled_quotient(scaled_sum(a, c, b, e), den), scaled_quotient(scaled_difference(b, c, a, e), den)};
}

}  // namespace

Complex accurate_multiply(Complex u, Complex v) {
  if (moderate(u) && moderate(v)) return multiply_in_range(u, v);
  if (!is_finite(u) || !is_finite(v)) return u * v;  // the library's rules for infinities
  return multiply_scaled(u, v);
}

Complex accurate_square(Complex u) {
  if (moderate(u)) return square_in_range(u);
  if (!is_finite(u)) return u * u;
  return multiply_scaled(u, u);
}

Complex accurate_divide(Complex n, Complex d) {
  if (moderate(n) && moderate(d) && !is_zero(d)) return divide_mantissas(n, d);
  if (!is_finite(n) || !is_finite(d) || is_zero(d)) return n / d;
  return divide_scaled(n, d);
}

Complex accurate_inverse(Complex d) { return accurate_divide(Complex{1.0, 0.0}, d); }
