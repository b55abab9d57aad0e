#pragma once
// Signed integers of any size. Every finite double is an integer times a
// power of two, so a sum of products of doubles brought to one power of two
// is an integer, and computing it as one leaves no rounding until the end.

#include <cstdint>
#include <vector>

#include "math/double_double.h"

// mantissa·2^exponent.
struct ScaledDoubleDouble {
  DoubleDouble mantissa;
  int exponent = 0;
};

class BigInteger {
 public:
  BigInteger() = default;
  explicit BigInteger(std::int64_t value);

  bool is_zero() const { return limbs_.empty(); }
  bool is_negative() const { return negative_; }
  // The number of bits of the magnitude; 0 for zero.
  int bit_length() const;

  BigInteger shifted_left(int bits) const;
  // The magnitude shifted right, the bits shifted out dropped: the value
  // divided by 2^bits and truncated toward zero.
  BigInteger shifted_right(int bits) const;
  BigInteger operator-() const;
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);

  // The value as a double-double mantissa (relative error below 2^-120)
  // times a power of two: rounded to a double, it is within half an ulp and
  // a hair.
  ScaledDoubleDouble leading_part() const;

 private:
  std::vector<std::uint32_t> limbs_;  // magnitude, least significant first, no leading zero limb
  bool negative_ = false;             // never true for zero

  void trim();
};

// A finite double as an integer times 2^exponent, for an exponent no larger
// than unit_exponent(v).
BigInteger integer_at_exponent(double v, int exponent);
// The exponent of the lowest set bit of a finite nonzero double v: v is an
// odd integer times 2^unit_exponent(v).
int unit_exponent(double v);
