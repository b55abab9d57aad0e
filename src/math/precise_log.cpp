#include "math/precise_log.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "math/scaled_complex.h"

namespace {

// atan(k/8) for k = 0 to 8, as double-doubles.
constexpr DoubleDouble kAtanOfEighths[] = {
    {0.0, 0.0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// 1/(2k + 1) for k = 0 to 14, the coefficients of both series below.
constexpr std::array<double, 15> kOddReciprocals = [] {
  std::array<double, 15> c{};
  for (int k = 0; k < 15; ++k) c[k] = 1.0 / (2 * k + 1);
  return c;
}();

// Σ sᵏ/(2k + 1) for s = t², the series of atanh(t)/t. The terms from s² on
// are below 2e-4 of the whole for the t that reach it, so plain double
// precision is enough for them.
DoubleDouble odd_series_atanh(DoubleDouble square) {
  double x = square.hi;
  double tail = kOddReciprocals[14];
  for (int k = 13; k >= 2; --k) tail = kOddReciprocals[k] + x * tail;
  tail *= x * x;
  return dd_add(dd_add(dd_mul(square, kDdThird), 1.0), tail);
}

// Σ (−s)ᵏ/(2k + 1) for s = t², the series of atan(t)/t, the same way.
DoubleDouble odd_series_atan(DoubleDouble square) {
  double x = -square.hi;
  double tail = kOddReciprocals[10];
  for (int k = 9; k >= 2; --k) tail = kOddReciprocals[k] + x * tail;
  tail *= x * x;
  return dd_add(dd_add(dd_neg(dd_mul(square, kDdThird)), 1.0), tail);
}

// ln m for m in [1/√2, √2): 2·atanh((m − 1)/(m + 1)), |argument| ≤ 0.172.
DoubleDouble log_near_one(DoubleDouble m) {
  DoubleDouble t = dd_div(dd_add(m, -1.0), dd_add(m, 1.0));
  DoubleDouble series = odd_series_atanh(dd_mul(t, t));
  return dd_mul(dd_mul(t, series), 2.0);
}

// atan t for t in [0, 1]: atan(k/8) plus the atan of the small remainder
// (t − k/8)/(1 + t·k/8), whose size is at most 1/16.
DoubleDouble atan_unit(DoubleDouble t) {
  int k = static_cast<int>(std::nearbyint(t.hi * 8.0));
  if (k < 0) k = 0;
  if (k > 8) k = 8;
  double c = k / 8.0;
  DoubleDouble r = dd_div(dd_add(t, -c), dd_add(dd_mul(t, c), 1.0));
  DoubleDouble small = dd_mul(r, odd_series_atan(dd_mul(r, r)));
  return dd_add(kAtanOfEighths[k], small);
}

}  // namespace

DoubleDouble precise_log_of_positive(DoubleDouble s) {
  int e = 0;
  double m = std::frexp(s.hi, &e);  // m in [0.5, 1)
  if (m < std::numbers::sqrt2 / 2) --e;
  DoubleDouble mantissa{std::ldexp(s.hi, -e), std::ldexp(s.lo, -e)};
  return dd_add(dd_mul(kDdLn2, static_cast<double>(e)), log_near_one(mantissa));
}

DoubleDouble precise_atan2(double b, double a) {
  double num = std::fabs(b);
  double den = std::fabs(a);
  bool steep = num > den;  // past 45 degrees: use atan t = π/2 − atan(1/t)
  if (steep) std::swap(num, den);
  double q = num / den;
  DoubleDouble t = fast_two_sum(q, std::fma(-q, den, num) / den);
  DoubleDouble angle = atan_unit(t);
  if (steep) angle = dd_sub(kDdHalfPi, angle);
  if (std::signbit(a)) angle = dd_sub(kDdPi, angle);
  if (std::signbit(b)) angle = dd_neg(angle);
  return angle;
}

PreciseComplexLog precise_log(Complex y) {
  // Squares of parts between 2^-500 and 2^500 stay normal: no scaling, which
  // keeps ln|y| free of cancellation when |y| is close to 1.
  int shift = within_exponent(y, 0x1p-500, 0x1p+500) ? 0 : magnitude_exponent(y);
  Complex scaled = scale_by_power_of_two(y, -shift);
  double a = scaled.real();
  double b = scaled.imag();
  DoubleDouble square = dd_add(two_prod(a, a), two_prod(b, b));
  DoubleDouble log_modulus =
      dd_add(dd_mul(kDdLn2, static_cast<double>(shift)), dd_mul(precise_log_of_positive(square), 0.5));
  return {log_modulus, precise_atan2(y.imag(), y.real())};
}
