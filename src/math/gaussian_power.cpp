#include "math/gaussian_power.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "math/exact_complex.h"

namespace {

// Exact integers up to this many bits take at most tens of microseconds.
constexpr int kExactBits = 4096;
constexpr int kExact = std::numeric_limits<int>::max();
constexpr int kLeastShortPrecision = 256;
constexpr int kShortPrecisionBeyondBase = 128;
// With n ≤ 2^15, what is cut off at this precision stays below 2^-1075 for
// every power whose modulus is at most 2^1024.5 (see error_bound_log2).
constexpr int kLongPrecision = 2144;

// v·2^exponent.
struct ScaledGaussian {
  ExactComplex v;
  int exponent = 0;
};

// At most `precision` bits in the larger part; each part truncated toward
// zero by the same shift, so a value on an axis or a diagonal stays there.
// The change is below √2·2^(1 − precision) of the modulus.
ScaledGaussian truncated(ScaledGaussian x, int precision) {
  const int excess = bit_length(x.v) - precision;
  if (excess <= 0) return x;
  return {{x.v.re.shifted_right(excess), x.v.im.shifted_right(excess)}, x.exponent + excess};
}

// base^m by repeated squaring, kept to `precision` bits after each product.
ScaledGaussian kept_power(ScaledGaussian base, unsigned m, int precision) {
  ScaledGaussian result{{BigInteger(1), BigInteger(0)}, 0};
  ScaledGaussian square = truncated(base, precision);
  for (; m > 0; m >>= 1) {
    if (m & 1) result = truncated({result.v * square.v, result.exponent + square.exponent}, precision);
    if (m > 1) square = truncated({squared(square.v), 2 * square.exponent}, precision);
  }
  return result;
}

// log2 of the bound on the relative error of kept_power, normwise: every
// value is the exact one times a product of at most 4m factors (1 + t) with
// |t| ≤ 2^(1.5 − precision), so the error is below 8m·2^(1.5 − precision).
double error_bound_log2(unsigned m, int precision) {
  return std::log2(static_cast<double>(m)) + 4.5 - precision;
}

// log2 of an upper bound on the modulus of the power: of p, or of 1/p for a
// negative n.
double modulus_log2(const ScaledGaussian& p, bool inverse) {
  const double bits = bit_length(p.v) + p.exponent;
  return inverse ? 1.0 - bits : bits + 0.5;
}

bool on_axis_or_diagonal(Complex base) {
  return base.real() == 0 || base.imag() == 0 || std::fabs(base.real()) == std::fabs(base.imag());
}

// True when each part of the rounded power is within an ulp and a half: its
// digits lie far above what the cut could have changed, or the change is
// below half the smallest double. A part that came out exactly 0 is right
// for a base on an axis or a diagonal, whose powers lie on them too, and
// can be right for no other: an integer power of any other Gaussian integer
// has two non-zero parts.
bool is_known_good(const ScaledGaussian& p, unsigned m, int precision, bool inverse, Complex base) {
  const double error_log2 = error_bound_log2(m, precision);
  if (error_log2 + modulus_log2(p, inverse) <= -1075) return true;
  const int larger = bit_length(p.v);
  for (const BigInteger* part : {&p.v.re, &p.v.im}) {
    if (part->is_zero()) {
      if (!on_axis_or_diagonal(base)) return false;
      continue;
    }
    // The part is at least 2^(bits − 1.5) of the modulus; the error must stay
    // below 2^-55 of it.
    if (error_log2 + (larger - part->bit_length()) + 1.5 > -55) return false;
  }
  return true;
}

Complex rounded(const ScaledGaussian& p, bool inverse) {
  if (!inverse) return round_scaled(p.v, p.exponent);
  return round_quotient(conjugate(p.v), norm(p.v), -p.exponent);
}

ScaledGaussian scaled_base(Complex base) {
  const int e = common_unit_exponent({base});
  return {exact_at_exponent(base, e), e};
}

}  // namespace

std::optional<Complex> short_gaussian_power(Complex base, int n) {
  const ScaledGaussian b = scaled_base(base);
  const auto m = static_cast<unsigned>(std::abs(n));
  if (static_cast<double>(bit_length(b.v)) * m > kExactBits) return {};
  return rounded(kept_power(b, m, kExact), n < 0);
}

Complex long_gaussian_power(Complex base, int n) {
  const ScaledGaussian b = scaled_base(base);
  const auto m = static_cast<unsigned>(std::abs(n));
  const bool inverse = n < 0;
  // Enough bits that the base keeps all of its own, and a part far below the
  // other (a base close to an axis) still shows in the power.
  const int precision =
      std::min(kLongPrecision, std::max(kLeastShortPrecision, bit_length(b.v) + kShortPrecisionBeyondBase));
  const ScaledGaussian p = kept_power(b, m, precision);
  if (is_known_good(p, m, precision, inverse, base)) return rounded(p, inverse);
  return rounded(kept_power(b, m, kLongPrecision), inverse);
}
