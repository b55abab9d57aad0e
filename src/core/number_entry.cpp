#include "core/number_entry.h"

#include <cmath>

#include "core/number_scan.h"
#include "math/unit_phasor.h"

namespace {

// A non-blank character after optional white space.
std::optional<char> scan_char(std::string_view text, std::size_t& pos) {
  pos = skip_white_space(text, pos);
  if (pos >= text.size()) return std::nullopt;
  return text[pos++];
}

Complex from_polar(double magnitude, double angle) {
  return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

}  // namespace

std::optional<Complex> EntryNumber::value() const {
  if (!separator) return Complex{a.value(), 0.0};
  switch (*separator) {
    case ',': return Complex{a.value(), b.value()};
    case 'd':
    case 'D': return polar_at_degrees(a.value(), b.value());
    case 'r':
    case 'R': return from_polar(a.value(), b.value());
    case 'p':
    case 'P': return polar_at_half_turns(a.value(), b.value());
    default: return std::nullopt;
  }
}

EntryScan scan_entry_line(std::string_view line, NumberReading reading) {
  const TypedNumberScan a = scan_typed_number(line, 0, reading);
  if (!a.ok) return {std::nullopt, std::nullopt, line};
  std::size_t pos = a.end;
  const std::optional<char> first = scan_char(line, pos);
  if (!first) return {EntryNumber{a.number, std::nullopt, {}}, std::nullopt, {}};
  const TypedNumberScan b = scan_typed_number(line, pos, reading);
  if (!b.ok) return {EntryNumber{a.number, std::nullopt, {}}, first, {}};
  pos = b.end;
  return {EntryNumber{a.number, first, b.number}, scan_char(line, pos), {}};
}
