#include "display/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// An unsigned integer of any size in base 10^9, least significant limb first.
// Only what the expansion needs: multiply by a small factor and print.
class LimbNumber {
 public:
  explicit LimbNumber(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // factor < 2^32; a limb times the factor plus carry stays below 2^64.
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  void multiply_by_power(std::uint32_t base, int exponent, std::uint32_t chunk, int chunk_exponent) {
    for (; exponent >= chunk_exponent; exponent -= chunk_exponent) multiply(chunk);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= base;
    if (rest != 1) multiply(rest);
  }

  std::string decimal() const {
    std::string text = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      std::string part = std::to_string(*it);
      text.append(kLimbDigits - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr std::uint32_t kBase = 1'000'000'000;
  static constexpr std::size_t kLimbDigits = 9;
  std::vector<std::uint32_t> limbs_;
};

constexpr std::uint32_t kTwoTo30 = 1u << 30;
constexpr std::uint32_t kFiveTo13 = 1'220'703'125;

}  // namespace

DecimalDigits exact_decimal_digits(double magnitude) {
  // magnitude = mantissa * 2^binary_exponent with an integer mantissa.
  int binary_exponent = 0;
  const double fraction = std::frexp(magnitude, &binary_exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  binary_exponent -= 53;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++binary_exponent;
  }

  LimbNumber number(mantissa);
  int decimal_shift = 0;
  if (binary_exponent >= 0) {
    number.multiply_by_power(2, binary_exponent, kTwoTo30, 30);
  } else {
    // m / 2^k = m * 5^k / 10^k: the digits of m * 5^k, the point k places left.
    number.multiply_by_power(5, -binary_exponent, kFiveTo13, 13);
    decimal_shift = binary_exponent;
  }

  DecimalDigits d;
  d.digits = number.decimal();
  d.exponent = static_cast<int>(d.digits.size()) - 1 + decimal_shift;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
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
