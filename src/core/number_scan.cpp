#include "core/number_scan.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }

std::size_t skip_sign(std::string_view text, std::size_t pos) {
  return pos < text.size() && is_sign(text[pos]) ? pos + 1 : pos;
}

// After the digits of a number: an exponent mark, a sign and at least one
// digit, or else nothing of it.
std::size_t exponent_end(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return pos;
  const std::size_t digits = skip_sign(text, pos + 1);
  const std::size_t end = skip_digits(text, digits);
  return end > digits ? end : pos;
}

}  // namespace

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_white_space(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_white_space(text[pos])) ++pos;
  return pos;
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

DecimalSpan find_decimal(std::string_view text, std::size_t pos) {
  DecimalSpan span;
  span.end = pos;
  span.start = skip_white_space(text, pos);
  const std::size_t integer = skip_sign(text, span.start);
  std::size_t end = skip_digits(text, integer);
  const bool integer_digits = end > integer;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction_end = skip_digits(text, end + 1);
    span.has_point = integer_digits || fraction_end > end + 1;
    if (span.has_point) end = fraction_end;
  }
  if (!integer_digits && !span.has_point) return span;
  span.ok = true;
  span.end = exponent_end(text, end);
  span.has_exponent = span.end > end;
  return span;
}

// from_chars is exact and far quicker than strtod; numbers it leaves to
// strtod are those out of its range, where strtod's overflow and underflow
// values are the ones users have always seen.
double decimal_value(std::string_view number) {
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
  if (p < text.size() && is_sign(text[p])) negative = text[p++] == '-';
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
