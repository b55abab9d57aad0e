/*
 * Keeps a sign and a vector of 32-bit limbs, least significant first. Each operation works on
 * magnitudes through the helpers and then calls trim, so no result has a leading zero limb or a
 * negative zero. integer_at_exponent splits a double into an odd integer and a power of two, then
 * brings it to a shared exponent. leading_part turns the exact result back into a scaled
 * double-double.
 */
#include "math/big_integer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

using Limbs = std::vector<std::uint32_t>;
constexpr int kLimbBits = 32;

// This relies on trimmed magnitudes: the longer vector is the larger, and equal lengths are
// compared limb by limb from the top.
int compare_magnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Limbs add_magnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  // The extra limb holds the last carry; for example, 0xFFFFFFFF + 1 gives {0, 1}. A zero top limb
  // is left for trim.
  Limbs sum(longer.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    carry += longer[i];
    if (i < shorter.size()) carry += shorter[i];
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= kLimbBits;
  }
  sum.back() = static_cast<std::uint32_t>(carry);
  return sum;
}

// a − b for |a| ≥ |b|.
Limbs subtract_magnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // d lies between -2^32 and 2^32 - 1, so adding 2^32 on a borrow brings it back into one limb.
    // Example: 0 - 1 gives d = -1, borrow 1 and limb 0xFFFFFFFF.
    std::int64_t d = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
    borrow = d < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(d + (borrow << kLimbBits));
  }
  return difference;
}

Limbs multiply_magnitudes(const Limbs& a, const Limbs& b) {
  if (a.empty() || b.empty()) return {};
  Limbs product(a.size() + b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      // This stays below 2^64, since (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1.
      carry += static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j];
      product[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= kLimbBits;
    }
    product[i + b.size()] = static_cast<std::uint32_t>(carry);
  }
  return product;
}

}  // namespace

BigInteger::BigInteger(std::int64_t value) {
  negative_ = value < 0;
  // Negating in unsigned arithmetic covers INT64_MIN, whose magnitude 2^63 does not fit in
  // int64_t.
  std::uint64_t magnitude =
      negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  while (magnitude != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= kLimbBits;
  }
}

void BigInteger::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;
}

int BigInteger::bit_length() const {
  if (limbs_.empty()) return 0;
  // Example: limbs {0, 5} give 32 + 3 = 35 bits.
  return static_cast<int>(limbs_.size() - 1) * kLimbBits + std::bit_width(limbs_.back());
}

BigInteger BigInteger::shifted_left(int bits) const {
  if (is_zero() || bits == 0) return *this;
  BigInteger r;
  r.negative_ = negative_;
  int whole = bits / kLimbBits;
  int part = bits % kLimbBits;
  // Whole limbs become zero limbs at the bottom, and each limb then takes the high bits of the
  // limb below it. part == 0 is kept apart because shifting a 32-bit value by 32 is undefined.
  // Example: 1 shifted by 33 gives {0, 2}.
  r.limbs_.assign(whole, 0);
  std::uint32_t carry = 0;
  for (std::uint32_t limb : limbs_) {
    r.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
    carry = part == 0 ? 0 : limb >> (kLimbBits - part);
  }
  r.limbs_.push_back(carry);
  r.trim();
  return r;
}

BigInteger BigInteger::shifted_right(int bits) const {
  if (is_zero() || bits <= 0) return *this;
  const auto whole = static_cast<std::size_t>(bits / kLimbBits);
  const int part = bits % kLimbBits;
  // When every limb is shifted out the result is zero, for negative values too, never a negative
  // zero.
  if (whole >= limbs_.size()) return {};
  BigInteger r;
  r.negative_ = negative_;
  r.limbs_.reserve(limbs_.size() - whole);
  for (std::size_t i = whole; i < limbs_.size(); ++i) {
    std::uint32_t limb = limbs_[i] >> part;
    // Example: {0, 1} shifted right by 1 gives limb 0 = 0x80000000, and trim drops the zero top
    // limb.
    if (part != 0 && i + 1 < limbs_.size()) limb |= limbs_[i + 1] << (kLimbBits - part);
    r.limbs_.push_back(limb);
  }
  r.trim();
  return r;
}

BigInteger BigInteger::operator-() const {
  BigInteger r = *this;
  if (!r.is_zero()) r.negative_ = !r.negative_;
  return r;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  BigInteger r;
  // Equal signs add the magnitudes. Different signs subtract the smaller magnitude from the larger
  // and take the larger one's sign. Example: 5 + (-5) gives {0}, which trim makes zero and not
  // negative.
  if (a.negative_ == b.negative_) {
    r.limbs_ = add_magnitudes(a.limbs_, b.limbs_);
    r.negative_ = a.negative_;
  } else if (compare_magnitudes(a.limbs_, b.limbs_) >= 0) {
    r.limbs_ = subtract_magnitudes(a.limbs_, b.limbs_);
    r.negative_ = a.negative_;
  } else {
    r.limbs_ = subtract_magnitudes(b.limbs_, a.limbs_);
    r.negative_ = b.negative_;
  }
  r.trim();
  return r;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + (-b); }

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger r;
  r.limbs_ = multiply_magnitudes(a.limbs_, b.limbs_);
  // An empty product goes through trim, which clears the sign when either factor is zero.
  r.negative_ = a.negative_ != b.negative_;
  r.trim();
  return r;
}

ScaledDoubleDouble BigInteger::leading_part() const {
  // The five leading limbs: what lies below them is under 2^-128 of the value.
  constexpr int kTaken = 5;
  int size = static_cast<int>(limbs_.size());
  DoubleDouble sum{0.0, 0.0};
  for (int k = 0; k < kTaken; ++k) {
    int index = size - 1 - k;
    if (index < 0) break;
    // Limb size-1-k is weighted 2^(32·(4-k)). Example: for {lo, hi}, the sum is hi·2^128 + lo·2^96
    // and the exponent is -96, which gives hi·2^32 + lo.
    sum = dd_add(sum, std::ldexp(static_cast<double>(limbs_[index]), kLimbBits * (kTaken - 1 - k)));
  }
  if (negative_) sum = dd_neg(sum);
  return {sum, kLimbBits * (size - kTaken)};
}

namespace {

// v = odd·2^exponent for a finite nonzero v.
struct OddPart {
  std::int64_t odd;
  int exponent;
};

OddPart odd_part(double v) {
  int e = 0;
  // f·2^53 is an integer of at most 53 bits, and countr_zero strips its trailing zeros. Example:
  // for v = 12, f = 0.75 and e = 4, so m = 3·2^51, zeros = 51, odd = 3 and exponent = 2.
  double f = std::frexp(v, &e);  // v = f·2^e, and f·2^53 is an integer
  auto m = static_cast<std::int64_t>(std::ldexp(f, 53));
  int zeros = std::countr_zero(static_cast<std::uint64_t>(std::llabs(m)));
  return {m / (std::int64_t{1} << zeros), e - 53 + zeros};
}

}  // namespace

int unit_exponent(double v) { return odd_part(v).exponent; }

BigInteger integer_at_exponent(double v, int exponent) {
  // Zero has no odd part, so the empty integer is returned directly.
  if (v == 0.0) return {};
  OddPart p = odd_part(v);
  // The stated precondition exponent ≤ unit_exponent(v) keeps the shift count nonnegative.
  // Example: v = 12 at exponent 0 gives 3 shifted left by 2, which is 12.
  return BigInteger(p.odd).shifted_left(p.exponent - exponent);
}
