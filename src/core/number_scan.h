#pragma once
// Reading numbers out of typed text, the way the calculator's entry forms read
// them: leading white space, an optional sign, decimal digits with an optional
// point and exponent. Only decimal notation counts as a number (no "nan", "inf"
// or hexadecimal forms).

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

bool is_white_space(char c);
std::size_t skip_white_space(std::string_view text, std::size_t pos);

// A floating-point number at pos, white space before it allowed.
ScanResult scan_double(std::string_view text, std::size_t pos);

// A decimal integer at pos, white space and a sign before it allowed.
IntScanResult scan_int(std::string_view text, std::size_t pos);
