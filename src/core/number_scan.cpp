#include "core/number_scan.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace {

// The digits of a number as one integer and the power of ten that scales it
// ("12.5" is 125 and -1).
struct Digits {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  int significant = 0;
  bool after_point = false;
  bool any = false;
  std::size_t end = 0;
};

// Takes one digit or the point; false when the number is no short one after
// all: a 16th significant digit (the integer would pass 2^53 and stop being
// one exact double), or a second point.
bool take_character(Digits& d, char c) {
  constexpr int kMaxDigits = 15;
  if (c == '.') {
    if (d.after_point) return false;
    d.after_point = true;
    return true;
  }
  d.any = true;
  if (d.after_point) --d.exponent;
  if (d.mantissa == 0 && c == '0') return true;  // a leading zero
  if (++d.significant > kMaxDigits) return false;
  d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  return true;
}

// The digits and the point from pos on; nothing for a number that is no
// short one, or for no digit at all.
std::optional<Digits> significant_digits(std::string_view text, std::size_t pos) {
  Digits d;
  for (; pos < text.size() && (is_digit(text[pos]) || text[pos] == '.'); ++pos)
    if (!take_character(d, text[pos])) return std::nullopt;
  if (!d.any) return std::nullopt;
  d.end = pos;
  return d;
}

// The value of an exponent written from pos to the end of text ("e-7"), or
// nothing when it has more than four digits.
std::optional<int> written_exponent(std::string_view text, std::size_t pos) {
  if (pos == text.size()) return 0;
  if (text[pos] != 'e' && text[pos] != 'E') return std::nullopt;
  const std::size_t digits = skip_sign(text, pos + 1);
  if (digits == text.size() || text.size() - digits > 4 || skip_digits(text, digits) != text.size())
    return std::nullopt;
  int value = 0;
  for (std::size_t i = digits; i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  return text[pos + 1] == '-' ? -value : value;
}

// Numbers as people type them, 4.7e3 or 0.0022: at most 15 significant digits
// scaled by at most 10^22 are two exact doubles, so one multiplication or
// division rounds the exact value correctly (Clinger's fast path).
std::optional<double> short_decimal_value(std::string_view number) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kMaxPower = 22;
  const std::optional<Digits> digits = significant_digits(number, skip_sign(number, 0));
  if (!digits) return std::nullopt;
  const std::optional<int> written = written_exponent(number, digits->end);
  if (!written) return std::nullopt;
  const int exponent = digits->exponent + *written;
  if (exponent < -kMaxPower || exponent > kMaxPower) return std::nullopt;
  const auto mantissa = static_cast<double>(digits->mantissa);
  const double value = exponent < 0 ? mantissa / kPowersOfTen[-exponent] : mantissa * kPowersOfTen[exponent];
  return number.front() == '-' ? -value : value;
}

}  // namespace

// Short numbers are worked out at once; from_chars is exact for the rest and
// far quicker than strtod; numbers it leaves to strtod are those out of its
// range, where strtod's overflow and underflow values are the ones users have
// always seen.
double decimal_value(std::string_view number) {
  if (const std::optional<double> value = short_decimal_value(number)) return *value;
  std::string_view unsigned_part = number;
  if (!unsigned_part.empty() && unsigned_part.front() == '+') unsigned_part.remove_prefix(1);
  const char* end = unsigned_part.data() + unsigned_part.size();
  double value = 0.0;
  auto [stop, error] = std::from_chars(unsigned_part.data(), end, value);
  if (error == std::errc() && stop == end) return value;
  return std::strtod(std::string(number).c_str(), nullptr);
}

ScanResult scan_double(std::string_view text, std::size_t pos) {
  const DecimalSpan span = find_decimal(text, pos);
  if (!span.ok) return {false, 0.0, pos};
  return {true, decimal_value(text.substr(span.start, span.end - span.start)), span.end};
}

IntScanResult scan_int(std::string_view text, std::size_t pos) {
  IntScanResult r;
  r.end = pos;
  std::size_t p = skip_white_space(text, pos);
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::size_t digits_end = skip_digits(text, p);
  if (digits_end == p) return r;
  long long v = 0;
  for (std::size_t i = p; i < digits_end; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  r.ok = true;
  r.value = static_cast<long>(v);
  r.end = digits_end;
  return r;
}
