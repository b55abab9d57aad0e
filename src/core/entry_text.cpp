#include "core/entry_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// "1e+21" -> "1e21", "1e-06" -> "1e-6".
void shorten_exponent(std::string& text) {
  const std::size_t mark = text.find('e');
  if (mark == std::string::npos) return;
  std::size_t digits = mark + 1;
  if (text[digits] == '+')
    text.erase(digits, 1);
  else if (text[digits] == '-')
    ++digits;
  while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
}

// The shortest text of v that reads back to it in the given notation.
std::string shortest_in(double v, std::chars_format notation) {
  // Fixed notation of the largest double has 309 digits, of the smallest 751.
  std::array<char, 800> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, notation);
  return std::string(buffer.data(), result.ptr);
}

// Plain digits or scientific, whichever is shorter once the exponent is
// shortened (0.0001 against 1e-4); plain digits on a tie.
std::string part_text(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::string scientific = shortest_in(v, std::chars_format::scientific);
  shorten_exponent(scientific);
  std::string fixed = shortest_in(v, std::chars_format::fixed);
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::string entry_text(Complex z) {
  std::string text = part_text(z.real());
  if (z.imag() == 0 && !std::signbit(z.imag())) return text;
  return text + "," + part_text(z.imag());
}
