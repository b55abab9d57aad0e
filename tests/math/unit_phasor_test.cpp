// Phasors at angles in degrees and in units of π: whole quarter turns give
// exact zeros and ones, every other angle each part within an ulp of the
// true value (data/gen_unit_phasor_reference.py writes the truths).

#include "math/unit_phasor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A part that is exactly zero is +0, so the bits are compared.
bool same_bits(Complex a, Complex b) {
  return std::signbit(a.real()) == std::signbit(b.real()) &&
         std::signbit(a.imag()) == std::signbit(b.imag()) && a == b;
}

struct QuarterTurn {
  double quarters;  // the angle in quarter turns: degrees / 90, half turns / 0.5
  Complex unit;     // i^quarters
};

TEST(UnitPhasor, EveryWholeQuarterTurnIsExact) {
  const QuarterTurn turns[] = {
      {0, {1, 0}},   {1, {0, 1}},    {2, {-1, 0}},         {3, {0, -1}},           {4, {1, 0}},
      {-1, {0, -1}}, {-2, {-1, 0}},  {-3, {0, 1}},         {-4, {1, 0}},           {5, {0, 1}},
      {-7, {0, 1}},  {1e17, {1, 0}}, {0x1p45 + 1, {0, 1}}, {-0x1p44 - 2, {-1, 0}}, {0x1p53, {1, 0}}};
  for (const QuarterTurn& t : turns) {
    const double degrees = 90 * t.quarters, half_turns = 0.5 * t.quarters;
    ASSERT_EQ(degrees / 90, t.quarters);  // the angle itself is exact
    EXPECT_TRUE(same_bits(unit_phasor_at_degrees(degrees), t.unit)) << degrees << " degrees";
    EXPECT_TRUE(same_bits(unit_phasor_at_half_turns(half_turns), t.unit)) << half_turns << " pi";
    for (double m : {2.0, -3.0, 1e300, 5e-324}) {
      const Complex want{m * t.unit.real() + 0.0, m * t.unit.imag() + 0.0};
      EXPECT_TRUE(same_bits(polar_at_degrees(m, degrees), want)) << m << "d" << degrees;
      EXPECT_TRUE(same_bits(polar_at_half_turns(m, half_turns), want)) << m << "p" << half_turns;
    }
  }
  // 1d90 and 2p1 of the issue, and the zero angle of either sign.
  EXPECT_TRUE(same_bits(polar_at_degrees(1, 90), {0, 1}));
  EXPECT_TRUE(same_bits(polar_at_half_turns(2, 1), {-2, 0}));
  EXPECT_TRUE(same_bits(polar_at_degrees(4, -0.0), {4, 0}));
  // An infinite magnitude on an axis keeps its other part zero.
  EXPECT_TRUE(same_bits(polar_at_degrees(INFINITY, 90), {0, INFINITY}));
}

TEST(UnitPhasor, AnglesThatAreNoNumberGiveNoNumber) {
  for (double angle : {double{INFINITY}, -double{INFINITY}, std::numeric_limits<double>::quiet_NaN()}) {
    const Complex d = unit_phasor_at_degrees(angle), p = polar_at_half_turns(2, angle);
    EXPECT_TRUE(std::isnan(d.real()) && std::isnan(d.imag())) << angle;
    EXPECT_TRUE(std::isnan(p.real()) && std::isnan(p.imag())) << angle;
  }
}

// Sums of exact phasors cancel exactly: a balanced three-phase set adds up to
// 0, where angles rounded in radians leave about 1e-13.
TEST(UnitPhasor, ABalancedSetAddsUpToZero) {
  for (double m : {230.0, 1.0, 400.0 / 3}) {
    const Complex sum = polar_at_degrees(m, 120) + polar_at_degrees(m, -120) + polar_at_degrees(m, 0);
    EXPECT_EQ(sum, Complex(0, 0)) << m;
    const Complex sum_pi = polar_at_half_turns(m, 2.0 / 3) + polar_at_half_turns(m, -2.0 / 3) + Complex(m, 0);
    EXPECT_NEAR(std::abs(sum_pi), 0, 1e-15 * m) << m;  // 2/3 itself is rounded
  }
}

struct ReferenceEntry {
  std::string text;
  char unit;
  double magnitude, angle;
  double re_hi, re_lo, im_hi, im_lo;
};

double read_hex(std::istringstream& in) {
  std::string word;
  in >> word;
  return std::strtod(word.c_str(), nullptr);
}

std::vector<ReferenceEntry> reference_entries() {
  std::vector<ReferenceEntry> all;
  std::ifstream in(PELMORA_SOURCE_DIR "/tests/math/data/unit_phasor_reference.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    ReferenceEntry e;
    e.text = line;
    std::istringstream words(line);
    std::string bar;
    words >> e.unit >> bar;
    e.magnitude = read_hex(words);
    e.angle = read_hex(words);
    words >> bar;
    e.re_hi = read_hex(words);
    e.re_lo = read_hex(words);
    e.im_hi = read_hex(words);
    e.im_lo = read_hex(words);
    all.push_back(e);
  }
  return all;
}

double ulp_of(double v) {
  v = std::fabs(v);
  if (v < DBL_MIN) return std::numeric_limits<double>::denorm_min();
  return std::ldexp(1.0, std::ilogb(v) - 52);
}

double part_error(double got, double hi, double lo) {
  if (!std::isfinite(got)) return INFINITY;
  return std::fabs((got - hi) - lo) / ulp_of(hi);
}

TEST(UnitPhasor, EveryOtherAngleIsWithinAnUlpOfTheTruth) {
  const std::vector<ReferenceEntry> entries = reference_entries();
  ASSERT_GT(entries.size(), 500u);
  double worst = 0;
  for (const ReferenceEntry& e : entries) {
    const Complex got =
        e.unit == 'd' ? polar_at_degrees(e.magnitude, e.angle) : polar_at_half_turns(e.magnitude, e.angle);
    const double error =
        std::max(part_error(got.real(), e.re_hi, e.re_lo), part_error(got.imag(), e.im_hi, e.im_lo));
    EXPECT_LE(error, 1.0) << e.text << "\n  got " << got;
    worst = std::max(worst, error);
    if (e.magnitude == 1.0) {
      const Complex unit =
          e.unit == 'd' ? unit_phasor_at_degrees(e.angle) : unit_phasor_at_half_turns(e.angle);
      EXPECT_TRUE(same_bits(unit, got)) << e.text;
    }
  }
  std::cout << "  polar entries: worst " << worst << " ulp over " << entries.size() << " cases\n";
}

}  // namespace
