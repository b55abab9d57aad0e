#include "core/number_scan.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

// The value of a number already checked to be decimal notation, rounded as
// strtod rounds it. from_chars is exact and far quicker; numbers it leaves to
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

}  // namespace

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_white_space(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_white_space(text[pos])) ++pos;
  return pos;
}

ScanResult scan_double(std::string_view text, std::size_t pos) {
  ScanResult r;
  r.end = pos;
  std::size_t start = skip_white_space(text, pos);
  std::size_t p = start;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  std::size_t int_end = skip_digits(text, p);
  std::size_t digits = int_end - p;
  p = int_end;
  if (p < text.size() && text[p] == '.') {
    std::size_t frac_end = skip_digits(text, p + 1);
    digits += frac_end - (p + 1);
    if (digits > 0) p = frac_end;
  }
  if (digits == 0) return r;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
    std::size_t exp_end = skip_digits(text, q);
    if (exp_end > q) p = exp_end;
  }
  r.ok = true;
  r.value = decimal_value(text.substr(start, p - start));
  r.end = p;
  return r;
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
