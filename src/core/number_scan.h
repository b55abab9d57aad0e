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

bool is_digit(char c);
bool is_white_space(char c);
std::size_t skip_white_space(std::string_view text, std::size_t pos);
std::size_t skip_digits(std::string_view text, std::size_t pos);

// The number in decimal notation at pos, white space before it allowed. An
// exponent mark without digits after it is not part of the number.
DecimalSpan find_decimal(std::string_view text, std::size_t pos);

// The value of a text that is decimal notation and nothing else, rounded to
// the nearest double as strtod rounds it (overflow and underflow included).
double decimal_value(std::string_view number);

// A floating-point number at pos, white space before it allowed.
ScanResult scan_double(std::string_view text, std::size_t pos);

// A decimal integer at pos, white space and a sign before it allowed.
IntScanResult scan_int(std::string_view text, std::size_t pos);
