#pragma once
// Text from the virtual screen on its way to a real terminal. Control bytes
// and bytes outside ASCII would move the cursor or start escape sequences
// there, so they are shown as a placeholder instead.

#include <string>
#include <string_view>

inline constexpr char kPlaceholder = '?';

inline char safe_char(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 0x20 && u <= 0x7E) ? c : kPlaceholder;
}

// Line ends are kept: they separate the rows of a screen's text.
inline std::string safe_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) out += c == '\n' ? '\n' : safe_char(c);
  return out;
}
