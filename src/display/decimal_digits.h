#pragma once
// The exact decimal expansion of a double. Every finite double is a binary
// fraction and so has a finite decimal expansion; rounding half up on the
// value shown needs those exact digits, not a correctly rounded short form.

#include <string>

struct DecimalDigits {
  // Significant digits: the first is not '0', the last is not '0'.
  std::string digits;
  // The value is digits[0].digits[1]digits[2]... times 10^exponent, so
  // 10^exponent <= value < 10^(exponent + 1).
  int exponent = 0;
};

// magnitude must be finite and above zero.
DecimalDigits exact_decimal_digits(double magnitude);

// The first `count` digits of the exact expansion, the rest cut off (not
// rounded), trailing zeros dropped: all that round_half_up(d, count - 1)
// reads. Its cost does not grow with the exponent of the value, only with
// `count` (1 to 767). magnitude must be finite and above zero.
DecimalDigits leading_decimal_digits(double magnitude, int count);

// Keeps the first `keep` digits (keep >= 1), padding with zeros when there are
// fewer, and rounds half up on the digits cut off. A carry out of the first
// digit adds a leading '1' and raises the exponent; the digit count stays
// `keep` + 1 then, so callers that want a fixed number of digits drop the last.
void round_half_up(DecimalDigits& d, int keep);
