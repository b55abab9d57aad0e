#pragma once
// Reading numbers out of typed text, the way the calculator's entry forms read
// them: leading white space, an optional sign, decimal digits with an optional
// point and exponent. Only decimal notation counts as a number (no "nan", "inf"
// or hexadecimal forms). The entry line builds its numbers on the same
// notation (core/typed_number.h).

#include <cstddef>
#include <string_view>

struct ScanResult {
  bool ok = false;
  double value = 0.0;
  std::size_t end = 0;  // position after the number (or the start when !ok)
};

struct IntScanResult {
  bool ok = false;
  long value = 0;  // clamped to the range of int
  std::size_t end = 0;
};

// Where a number in decimal notation lies in a text, and which of its
// optional parts it has.
struct DecimalSpan {
  bool ok = false;
  std::size_t start = 0;  // the sign or the first digit or point, after white space
  std::size_t end = 0;    // after the number (the position scanned from when !ok)
  bool has_point = false;
  bool has_exponent = false;
};

// The notation itself is inline: it reads every number of batch input, once
// to see whether a line ahead is quiet (app/unseen_frame.h) and once to run it.

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Blank, or tab, line feed, vertical tab, form feed, carriage return.
inline bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::size_t skip_white_space(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_white_space(text[pos])) ++pos;
  return pos;
}

inline std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

inline std::size_t skip_sign(std::string_view text, std::size_t pos) {
  return pos < text.size() && (text[pos] == '+' || text[pos] == '-') ? pos + 1 : pos;
}

// After the digits of a number: an exponent mark, a sign and at least one
// digit, or else nothing of it.
inline std::size_t exponent_end(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return pos;
  const std::size_t digits = skip_sign(text, pos + 1);
  const std::size_t end = skip_digits(text, digits);
  return end > digits ? end : pos;
}

// The number in decimal notation at pos, white space before it allowed. An
// exponent mark without digits after it is not part of the number.
inline DecimalSpan find_decimal(std::string_view text, std::size_t pos) {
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

// The value of a text that is decimal notation and nothing else, rounded to
// the nearest double as strtod rounds it (overflow and underflow included).
double decimal_value(std::string_view number);

// A floating-point number at pos, white space before it allowed.
ScanResult scan_double(std::string_view text, std::size_t pos);

// A decimal integer at pos, white space and a sign before it allowed.
IntScanResult scan_int(std::string_view text, std::size_t pos);
