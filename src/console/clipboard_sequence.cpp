/*
 * Encodes text as padded base64 and wraps it in an OSC 52 request for the clipboard, then one for
 * the primary selection.
 */
#include "console/clipboard_sequence.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // Of the four characters per group only n + 1 carry data: one leftover byte gives two
    // characters and two '='.
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : '=';
  }
  return out;
}

std::string clipboard_sequence(std::string_view text) {
  const std::string data = base64(text);
  return "\x1b]52;c;" + data + "\x1b\\" + "\x1b]52;p;" + data + "\x1b\\";
}
