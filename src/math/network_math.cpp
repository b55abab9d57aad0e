#include "math/network_math.h"

#include <algorithm>
#include <cmath>

#include "math/complex_arith.h"
#include "math/double_double.h"
#include "math/exact_complex.h"
#include "math/precise_complex.h"
#include "math/scaled_complex.h"

namespace {

DoubleDouble scale_dd(DoubleDouble a, int exponent) {
  if (exponent == 0) return a;
  return {std::scalbn(a.hi, exponent), std::scalbn(a.lo, exponent)};
}

PreciseComplex scale_precise(PreciseComplex v, int exponent) {
  return {scale_dd(v.re, exponent), scale_dd(v.im, exponent)};
}

// Operands in this range are used as they stand: products of two or three of
// them, and their sums, stay far inside the double range.
bool moderate(Complex x, Complex y, Complex z) {
  auto ok = [](Complex v) { return within_exponent(v, 0x1p-300, 0x1p+300); };
  return ok(x) && ok(y) && ok(z);
}

int largest_exponent(Complex x, Complex y, Complex z) {
  int e = 0;
  bool any = false;
  for (Complex v : {x, y, z}) {
    if (is_zero(v)) continue;
    e = any ? std::max(e, magnitude_exponent(v)) : magnitude_exponent(v);
    any = true;
  }
  return e;
}

// x + y + z as mantissa·2^exponent; the mantissa is rounded once.
ScaledComplex scaled_sum(Complex x, Complex y, Complex z) {
  int k = moderate(x, y, z) ? 0 : largest_exponent(x, y, z);
  Complex a = scale_by_power_of_two(x, -k);
  Complex b = scale_by_power_of_two(y, -k);
  Complex c = scale_by_power_of_two(z, -k);
  Complex sum{dd_round(dd_add(two_sum(a.real(), b.real()), c.real())),
              dd_round(dd_add(two_sum(a.imag(), b.imag()), c.imag()))};
  return {sum, k};
}

// S = x·y + y·z + z·x for split operands, as mantissa·2^exponent: the three
// products are exact, brought to a common exponent and added as
// double-doubles, so cancellation between them costs nothing.
ScaledComplex scaled_pair_products(const ScaledComplex& x, const ScaledComplex& y, const ScaledComplex& z) {
  const ScaledComplex* pairs[3][2] = {{&x, &y}, {&y, &z}, {&z, &x}};
  int top = std::max({x.exponent + y.exponent, y.exponent + z.exponent, z.exponent + x.exponent});
  PreciseComplex sum{};
  for (auto& pair : pairs) {
    PreciseComplex p = precise_product(pair[0]->mantissa, pair[1]->mantissa);
    sum = precise_add(sum, scale_precise(p, pair[0]->exponent + pair[1]->exponent - top));
  }
  return {round_precise(sum), top};
}

// a·b / c for split operands.
Complex product_over(const ScaledComplex& a, const ScaledComplex& b, const ScaledComplex& c) {
  Complex m = accurate_divide(accurate_multiply(a.mantissa, b.mantissa), c.mantissa);
  return scale_by_power_of_two(m, a.exponent + b.exponent - c.exponent);
}

double modulus(Complex v) { return std::hypot(v.real(), v.imag()); }

}  // namespace

Complex parallel_combination(Complex x, Complex y) {
  if (!is_finite(x) || !is_finite(y)) return (x * y) / (x + y);
  // x·y·conj(x + y) / |x + y|² in integers: a sum x + y in which one
  // operand's digits fall below the other's last place, and products that
  // cancel, keep every digit, so each part is rounded only once.
  int e = common_unit_exponent({x, y});
  ExactComplex a = exact_at_exponent(x, e);
  ExactComplex b = exact_at_exponent(y, e);
  ExactComplex sum = a + b;
  BigInteger divisor = norm(sum);
  if (divisor.is_zero()) return (x * y) / (x + y);
  return round_quotient(a * b * conjugate(sum), divisor, e);
}

ComplexTriple star_to_delta(Complex x, Complex y, Complex z) {
  if (!is_finite(x) || !is_finite(y) || !is_finite(z)) {
    Complex s = x * y + y * z + z * x;
    return {s / x, s / y, s / z};
  }
  bool split = !moderate(x, y, z);
  ScaledComplex sx = scaled_if(split, x), sy = scaled_if(split, y), sz = scaled_if(split, z);
  ScaledComplex s = scaled_pair_products(sx, sy, sz);
  auto s_over = [&s](const ScaledComplex& v) {
    return scale_by_power_of_two(accurate_divide(s.mantissa, v.mantissa), s.exponent - v.exponent);
  };
  return {s_over(sx), s_over(sy), s_over(sz)};
}

double star_guard_magnitude(Complex x, Complex y, Complex z) {
  if (!is_finite(x) || !is_finite(y) || !is_finite(z)) return modulus(x * y * z);
  if (is_zero(x) || is_zero(y) || is_zero(z)) return 0.0;
  ScaledComplex sx = split_scale(x), sy = split_scale(y), sz = split_scale(z);
  double m = modulus(sx.mantissa) * modulus(sy.mantissa) * modulus(sz.mantissa);
  return std::scalbn(m, sx.exponent + sy.exponent + sz.exponent);
}

ComplexTriple delta_to_star(Complex x, Complex y, Complex z) {
  if (!is_finite(x) || !is_finite(y) || !is_finite(z)) {
    Complex t = x + y + z;
    return {y * z / t, z * x / t, x * y / t};
  }
  bool split = !moderate(x, y, z);
  ScaledComplex sum = scaled_sum(x, y, z);
  ScaledComplex t = scaled_if(split, sum.mantissa);
  t.exponent += sum.exponent;
  ScaledComplex sx = scaled_if(split, x), sy = scaled_if(split, y), sz = scaled_if(split, z);
  return {product_over(sy, sz, t), product_over(sz, sx, t), product_over(sx, sy, t)};
}

double delta_guard_magnitude(Complex x, Complex y, Complex z) {
  if (!is_finite(x) || !is_finite(y) || !is_finite(z)) return modulus(x + y + z);
  ScaledComplex sum = scaled_sum(x, y, z);
  return std::scalbn(modulus(sum.mantissa), sum.exponent);
}
