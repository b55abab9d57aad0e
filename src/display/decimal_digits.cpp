#include "display/decimal_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// No double has more significant decimal digits than this (some subnormals
// have exactly this many), so asking for them all gives the exact expansion.
constexpr int kAllDigits = 767;
// Digits asked for beyond those wanted, and the least asked for: past the
// seventeenth digit of a double the chance of a run of ten zeros or nines is
// small, so the tail of the answer nearly always shows that no rounding carry
// reached the digits wanted.
constexpr int kGuardDigits = 10;
constexpr int kLeastAsked = 27;

// The first `count` significant digits, correctly rounded by the library.
DecimalDigits rounded_digits(double magnitude, int count) {
  std::array<char, kAllDigits + 16> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, count - 1);
  // "d.ddd...e+xx", or "de+xx" when only one digit is asked for.
  const char* exponent_mark =
      std::find(static_cast<const char*>(text.data()), static_cast<const char*>(result.ptr), 'e');
  DecimalDigits d;
  d.digits.reserve(static_cast<std::size_t>(count));
  d.digits += text[0];
  if (count > 1) d.digits.append(static_cast<const char*>(text.data()) + 2, exponent_mark);
  std::from_chars(exponent_mark + (exponent_mark[1] == '+' ? 2 : 1), result.ptr, d.exponent);
  return d;
}

void drop_trailing_zeros(DecimalDigits& d) { d.digits.erase(d.digits.find_last_not_of('0') + 1); }

// True when magnitude is exactly digits x 10^(exponent - digit count + 1) and
// that integer of digits fits a double exactly. Products are checked for
// exactness with fma; a power of five above 5^22 cannot divide a 53-bit
// significand, so such a value is never exact.
bool is_exactly(double magnitude, const DecimalDigits& d) {
  constexpr std::size_t kExactIntegerDigits = 15;
  constexpr int kLargestExactPowerOfFive = 22;
  if (d.digits.size() > kExactIntegerDigits) return false;
  std::uint64_t integer = 0;
  for (char c : d.digits) integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
  const auto digits = static_cast<double>(integer);
  const int shift = d.exponent - static_cast<int>(d.digits.size()) + 1;
  const int places = shift < 0 ? -shift : shift;
  if (places > kLargestExactPowerOfFive) return false;
  double five_power = 1;
  for (int i = 0; i < places; ++i) five_power *= 5;  // exact up to 5^22
  if (shift >= 0) {
    const double product = digits * five_power;
    return std::fma(digits, five_power, -product) == 0 && std::ldexp(product, shift) == magnitude;
  }
  const double scaled = std::ldexp(magnitude, places);
  const double product = scaled * five_power;
  return std::fma(scaled, five_power, -product) == 0 && product == digits;
}

}  // namespace

DecimalDigits exact_decimal_digits(double magnitude) {
  DecimalDigits d = rounded_digits(magnitude, kAllDigits);
  drop_trailing_zeros(d);
  return d;
}

DecimalDigits leading_decimal_digits(double magnitude, int count) {
  count = std::clamp(count, 1, kAllDigits);
  const int asked = std::min(std::max(count + kGuardDigits, kLeastAsked), kAllDigits);
  DecimalDigits d = rounded_digits(magnitude, asked);
  // The library rounds to the nearest: its digits are the cut ones, or those
  // plus one unit in the last place. That unit carries into the first `count`
  // digits only through a tail of nines, which it turns into zeros; so a tail
  // with any other digit proves the first `count` digits exact.
  const bool tail_all_zero =
      d.digits.find_first_not_of('0', static_cast<std::size_t>(count)) == std::string::npos;
  d.digits.resize(static_cast<std::size_t>(count));
  drop_trailing_zeros(d);
  if (asked == kAllDigits || !tail_all_zero || is_exactly(magnitude, d)) return d;
  d = exact_decimal_digits(magnitude);
  if (d.digits.size() > static_cast<std::size_t>(count)) d.digits.resize(static_cast<std::size_t>(count));
  drop_trailing_zeros(d);
  return d;
}

void round_half_up(DecimalDigits& d, int keep) {
  const auto kept = static_cast<std::size_t>(keep);
  if (d.digits.size() <= kept) {
    d.digits.append(kept - d.digits.size(), '0');
    return;
  }
  // Everything from the first cut digit on is at least half a unit exactly
  // when that digit is 5 or more.
  const bool up = d.digits[kept] >= '5';
  d.digits.resize(kept);
  if (!up) return;
  std::size_t i = kept;
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i > 0) {
    ++d.digits[i - 1];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
  }
}
