#include "math/unit_phasor.h"

#include <cmath>

#include "math/double_double.h"

namespace {

// π/180 as a pair: the double nearest it and the double nearest the rest.
constexpr DoubleDouble kDdRadiansPerDegree{0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};

// value·2^exponent.
struct ScaledPart {
  DoubleDouble value;
  int exponent = 0;
};

struct PreciseUnitPhasor {
  ScaledPart cos;
  ScaledPart sin;
};

DoubleDouble dd_divide(DoubleDouble a, double b) { return dd_div(a, DoubleDouble{b, 0.0}); }

// cos x and sin x for |x| ≤ π/4 by their Taylor series: at the last term
// used, x^31/31! is below 2^-120, and every term is added to about 2^-104.
PreciseUnitPhasor sin_cos_of_small(DoubleDouble x) {
  constexpr int kLastPower = 31;
  const DoubleDouble x2 = dd_mul(x, x);
  DoubleDouble sin_term = x;
  DoubleDouble cos_term{1.0, 0.0};
  DoubleDouble sin_sum = sin_term, cos_sum = cos_term;
  for (int n = 2; n <= kLastPower; n += 2) {
    cos_term = dd_neg(dd_divide(dd_mul(cos_term, x2), static_cast<double>((n - 1) * n)));
    sin_term = dd_neg(dd_divide(dd_mul(sin_term, x2), static_cast<double>(n * (n + 1))));
    cos_sum = dd_add(cos_sum, cos_term);
    sin_sum = dd_add(sin_sum, sin_term);
  }
  return {{cos_sum, 0}, {sin_sum, 0}};
}

// The rest of an angle in its unit, at most 45 degrees or a quarter of π.
// Below 2^-500 its sine is the angle in radians and its cosine 1, far below
// an ulp; the radians are then formed 2^s times larger, so that those of a
// subnormal angle keep their digits until the magnitude has scaled them.
PreciseUnitPhasor phasor_of_rest(double rest, DoubleDouble radians_per_unit) {
  constexpr double kTiny = 0x1p-500;
  if (rest == 0.0 || !(std::fabs(rest) < kTiny)) return sin_cos_of_small(dd_mul(radians_per_unit, rest));
  const int s = -64 - std::ilogb(rest);
  return {{{1.0, 0.0}, 0}, {dd_mul(radians_per_unit, std::ldexp(rest, s)), -s}};
}

// An angle as whole quarter turns (0 to 3) and the rest, at most half a
// quarter turn either way, in its own unit.
struct ReducedAngle {
  int quarter_turns;
  double rest;
  DoubleDouble radians_per_unit;
};

// Both remainders are exact, and so is their difference: a multiple of a
// quarter turn no larger than a turn.
ReducedAngle reduce(double angle, double quarter_turn, DoubleDouble radians_per_unit) {
  const double within_turn = std::remainder(angle, 4.0 * quarter_turn);
  const double rest = std::remainder(angle, quarter_turn);
  const double quarters = std::nearbyint((within_turn - rest) / quarter_turn);
  const int k = (static_cast<int>(std::isfinite(quarters) ? quarters : 0.0) % 4 + 4) % 4;
  return {k, rest, radians_per_unit};
}

// i^k·(c + i·s).
PreciseUnitPhasor turned(PreciseUnitPhasor p, int k) {
  const ScaledPart minus_cos{dd_neg(p.cos.value), p.cos.exponent};
  const ScaledPart minus_sin{dd_neg(p.sin.value), p.sin.exponent};
  switch (k) {
    case 1: return {minus_sin, p.cos};
    case 2: return {minus_cos, minus_sin};
    case 3: return {p.sin, minus_cos};
    default: return p;
  }
}

PreciseUnitPhasor precise_phasor(ReducedAngle a) {
  return turned(phasor_of_rest(a.rest, a.radians_per_unit), a.quarter_turns);
}

// m·part rounded once (twice where the result is subnormal, still within
// an ulp); an exact zero stays +0 whatever m is (an infinite magnitude at 90
// degrees has no real part to speak of).
double scaled(ScaledPart part, double m) {
  if (part.value.hi == 0.0) return 0.0;
  if (!std::isfinite(m) || !std::isfinite(part.value.hi))
    return m * std::ldexp(dd_round(part.value), part.exponent);
  return std::ldexp(dd_round(dd_mul(part.value, m)), part.exponent);
}

Complex polar_of(double magnitude, ReducedAngle a) {
  const PreciseUnitPhasor p = precise_phasor(a);
  return {scaled(p.cos, magnitude), scaled(p.sin, magnitude)};
}

ReducedAngle in_degrees(double degrees) { return reduce(degrees, 90.0, kDdRadiansPerDegree); }
ReducedAngle in_half_turns(double half_turns) { return reduce(half_turns, 0.5, kDdPi); }

}  // namespace

Complex unit_phasor_at_degrees(double degrees) { return polar_of(1.0, in_degrees(degrees)); }
Complex unit_phasor_at_half_turns(double half_turns) { return polar_of(1.0, in_half_turns(half_turns)); }
Complex polar_at_degrees(double magnitude, double degrees) {
  return polar_of(magnitude, in_degrees(degrees));
}
Complex polar_at_half_turns(double magnitude, double half_turns) {
  return polar_of(magnitude, in_half_turns(half_turns));
}
