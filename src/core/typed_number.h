#pragma once
// One number as the entry line reads it. Always decimal notation
// (core/number_scan.h). While engineering notation is the number format, also
// the SI prefixes that it writes, y z a f p n u m k M G T P E Z Y (u is
// micro, the case as written), and K for kilo as components are marked:
// right after the digits (4.7k, 100n, -2.2m), or
// in place of the point between digits (4k7, 2u2, 1M5). Two letters keep
// their older meanings where the line would otherwise change what it says:
// an E with a digit or a sign after it is the exponent mark (1E5; 1E+ and 1E-
// read as without prefixes), and a p or P with a number after it reads as
// without prefixes too, so 4p0.5 and 4p7 stay polar in units of pi. A prefix
// never follows an exponent: in 1e3k the k is a character of its own.

#include <cstddef>
#include <string_view>

#include "core/display_settings.h"
#include "core/number_scan.h"

enum class NumberReading {
  kDecimal,     // decimal notation alone, in every number format but eng
  kSiPrefixes,  // and SI prefixes, in eng
};

inline NumberReading number_reading(NumberFormat format) {
  return format == NumberFormat::kEngineering ? NumberReading::kSiPrefixes : NumberReading::kDecimal;
}

// The power of ten of an SI prefix character, or 0 when c is none.
int si_prefix_exponent(char c);

struct TypedNumber {
  std::string_view text;  // as typed, from the sign or first digit to the end, prefix included
  std::size_t prefix_at = std::string_view::npos;  // where in text the prefix stands

  // The double nearest the decimal value typed: 2.2m reads as 2.2e-3 does,
  // not as 2.2 times 0.001 (0.0022000000000000003).
  double value() const;
};

struct TypedNumberScan {
  bool ok = false;
  TypedNumber number;
  std::size_t end = 0;  // position after the number (pos when !ok)
};

// A number in decimal notation without an exponent, and an SI prefix after
// it if one stands there.
TypedNumberScan with_si_prefix(std::string_view text, const DecimalSpan& span);

// The number at pos, white space before it allowed. Inline, as the notation
// is: it reads every number of batch input twice (core/number_scan.h).
inline TypedNumberScan scan_typed_number(std::string_view text, std::size_t pos, NumberReading reading) {
  const DecimalSpan span = find_decimal(text, pos);
  if (!span.ok) return {false, {}, pos};
  if (reading == NumberReading::kSiPrefixes && !span.has_exponent) return with_si_prefix(text, span);
  return {true, {text.substr(span.start, span.end - span.start), std::string_view::npos}, span.end};
}
