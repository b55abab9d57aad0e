/*
 * Parses an entry line into up to two typed numbers joined by a separator and turns them into a
 * complex value. scan_entry_line reads a first number, then a non-blank character, then tries a
 * second number and the character after it. Each failure ends the scan with what was read so far.
 * A comma gives cartesian form; d, r and p give polar form with the angle in degrees, radians or
 * half turns.
 */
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

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The separators of the cartesian and polar forms.
bool is_form_separator(char c) {
  switch (c) {
    case ',':
    case 'd':
    case 'D':
    case 'r':
    case 'R':
    case 'p':
    case 'P': return true;
    default: return false;
  }
}

// The run of letters at pos, when the number before it carries a prefix.
std::string_view letters_after(const TypedNumber& number, std::string_view line, std::size_t pos) {
  // Letters are reported only when the number was written with a prefix; otherwise the result is
  // empty.
  if (number.prefix_at == std::string_view::npos) return {};
  std::size_t end = pos;
  while (end < line.size() && is_letter(line[end])) ++end;
  return line.substr(pos, end - pos);
}

Complex from_polar(double magnitude, double angle) {
  return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

}  // namespace

std::optional<Complex> EntryNumber::value() const {
  // With no separator, the number is real and its imaginary part is 0.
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
  if (!a.ok) return {std::nullopt, std::nullopt, line, {}};
  std::size_t pos = a.end;
  const std::optional<char> first = scan_char(line, pos);
  if (!first) return {EntryNumber{a.number, std::nullopt, {}}, std::nullopt, {}, {}};
  // scan_char has already moved pos past the character, so the character itself sits one place
  // back.
  const std::size_t first_at = pos - 1;
  const TypedNumberScan b = scan_typed_number(line, pos, reading);
  if (!b.ok)
    return {EntryNumber{a.number, std::nullopt, {}}, first, {}, letters_after(a.number, line, first_at)};
  pos = b.end;
  EntryScan scan{EntryNumber{a.number, first, b.number}, scan_char(line, pos), {}, {}};
  // When the character after the first number is not a form separator, the letters are taken from
  // there. Otherwise they are taken from the character that follows the second number.
  if (!is_form_separator(*first))
    scan.letters_after_prefix = letters_after(a.number, line, first_at);
  else if (scan.command)
    scan.letters_after_prefix = letters_after(b.number, line, pos - 1);
  return scan;
}
