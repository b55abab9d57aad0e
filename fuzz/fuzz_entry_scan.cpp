// Any bytes as an entry line, read by the one scanner in both its readings.
// Every number it finds is read to the value strtod gives its text, and a line
// without prefix letters after its numbers reads the same in eng. Letters after
// a prefix are found only in eng, only after a number with a prefix, and only
// letters, within the line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_entry.h"

namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A number without a prefix is read exactly as strtod reads its text.
void check_plain_number(const TypedNumber& n) {
  if (n.prefix_at != std::string_view::npos) return;
  const double expected = std::strtod(std::string(n.text).c_str(), nullptr);
  if (!same_bits(n.value(), expected) && !(std::isnan(expected) && std::isnan(n.value()))) __builtin_trap();
}

void check(const EntryScan& scan) {
  if (!scan.number) return;
  check_plain_number(scan.number->a);
  if (scan.number->separator) check_plain_number(scan.number->b);
  (void)scan.number->value();
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void check_letters_after_prefix(const EntryScan& scan, std::string_view line, bool eng) {
  const std::string_view letters = scan.letters_after_prefix;
  if (letters.empty()) return;
  if (!eng || !scan.number) __builtin_trap();
  if (letters.data() < line.data() || letters.data() + letters.size() > line.data() + line.size())
    __builtin_trap();
  for (char c : letters)
    if (!is_letter(c)) __builtin_trap();
  const bool prefixed = scan.number->a.prefix_at != std::string_view::npos ||
                        (scan.number->separator && scan.number->b.prefix_at != std::string_view::npos);
  if (!prefixed) __builtin_trap();
}

bool same_reading(const EntryScan& a, const EntryScan& b) {
  if (a.number.has_value() != b.number.has_value() || a.command != b.command || a.word != b.word)
    return false;
  if (!a.number) return true;
  return a.number->a.text == b.number->a.text && a.number->separator == b.number->separator &&
         a.number->b.text == b.number->b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const EntryScan decimal = scan_entry_line(line, NumberReading::kDecimal);
  const EntryScan eng = scan_entry_line(line, NumberReading::kSiPrefixes);
  check(decimal);
  check(eng);
  check_letters_after_prefix(decimal, line, false);
  check_letters_after_prefix(eng, line, true);
  if (line.find_first_of("yzafpnumkKMGTPEZY") == std::string_view::npos && !same_reading(decimal, eng))
    __builtin_trap();
  return 0;
}
