/*
 * Turns a printf pattern and its arguments into a std::string, formatting into a 128-byte stack
 * buffer first and again into an exact-size buffer only when the text did not fit.
 */
#include "amort/format_text.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <vector>

std::string format_text(const char* pattern, ...) {
  // Nearly every text fits the small buffer; only longer ones are formatted twice.
  std::array<char, 128> small{};
  std::va_list args;
  va_start(args, pattern);
  std::va_list again;
  // The first vsnprintf uses up args, so the second pass needs this copy.
  va_copy(again, args);
  int size = std::vsnprintf(small.data(), small.size(), pattern, args);
  va_end(args);
  std::string text;
  // A negative size (an encoding error) or zero leaves the text empty.
  if (size > 0 && static_cast<std::size_t>(size) < small.size()) {
    text.assign(small.data(), static_cast<std::size_t>(size));
  } else if (size > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, again);
    text.assign(buffer.data(), static_cast<std::size_t>(size));
  }
  va_end(again);
  return text;
}

std::string general_text(double value) { return format_text("%g", value); }
