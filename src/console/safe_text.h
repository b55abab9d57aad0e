#pragma once
// Text from the virtual screen on its way to a real terminal. Control bytes
// and bytes outside ASCII would move the cursor or start escape sequences
// there, so they are shown as a placeholder instead. Characters beyond ASCII
// reach a terminal that speaks UTF-8 when they are known to take one column
// there, and any other as an ASCII stand-in.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen.h"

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

// Characters that every terminal speaking UTF-8 shows in exactly one column:
// Latin, Greek and Cyrillic letters, punctuation, currency, letterlike
// symbols, arrows, mathematical operators, box drawing, blocks, geometric
// shapes and braille. Combining marks, invisible formatting, wide characters
// and those whose width terminals disagree on are left out.
constexpr bool is_one_column_character(char32_t c) {
  constexpr std::array<std::pair<char32_t, char32_t>, 15> kRanges{{
      {0x0020, 0x007E},  // ASCII, printable
      {0x00A0, 0x00AC},  // Latin-1, without the soft hyphen
      {0x00AE, 0x024F},  // Latin-1 and Latin Extended
      {0x0391, 0x03A1},  // Greek capitals
      {0x03A3, 0x03C9},  // Greek letters
      {0x0400, 0x0482},  // Cyrillic, without its combining marks
      {0x048A, 0x04FF},  // Cyrillic
      {0x2010, 0x2027},  // punctuation
      {0x2030, 0x205E},  // punctuation
      {0x20A0, 0x20C0},  // currency
      {0x2100, 0x214F},  // letterlike symbols
      {0x2190, 0x21FF},  // arrows
      {0x2200, 0x22FF},  // mathematical operators
      {0x2500, 0x25FC},  // box drawing, blocks, geometric shapes
      {0x2800, 0x28FF},  // braille patterns
  }};
  for (auto [first, last] : kRanges)
    if (c >= first && c <= last) return true;
  return false;
}

// The stand-ins of box drawing, U+2500 to U+257F.
inline constexpr std::string_view kBoxDrawingStandIns =
    "--||--||--||"                                                      // lines: light, heavy, dashed
    "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++"  // corners, tees, crosses
    "--||"                                                              // dashed lines
    "=|"                                                                // double lines
    "+++++++++++++++++++++++++++++++"                                   // corners, tees, crosses
    "/\\X"                                                              // diagonals
    "-|-|-|-|-|-|";                                                     // half lines
static_assert(kBoxDrawingStandIns.size() == 0x80);

// The ASCII character that stands for a character: printable ASCII itself;
// a box-drawing line its direction (- = | / \ X) and a corner, tee or cross
// '+'; a braille pattern where its dots lie: ' ' none, '\'' the upper half
// only, '.' the lower half only, ':' both; any other the placeholder.
constexpr char ascii_stand_in(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) return static_cast<char>(c);
  if (c >= 0x2500 && c <= 0x257F) return kBoxDrawingStandIns[c - 0x2500];
  if (c >= 0x2800 && c <= 0x28FF) {
    const unsigned dots = c - 0x2800;
    const bool upper = (dots & 0x1B) != 0;  // dots 1, 2, 4, 5: the two upper rows
    const bool lower = (dots & 0xE4) != 0;  // dots 3, 6, 7, 8: the two lower rows
    return upper ? (lower ? ':' : '\'') : (lower ? '.' : ' ');
  }
  return kPlaceholder;
}

// The character a terminal of the set is sent for a cell's character.
constexpr char32_t shown_character(char32_t c, CharacterSet set) {
  if (set == CharacterSet::kUtf8 && is_one_column_character(c)) return c;
  return static_cast<unsigned char>(ascii_stand_in(c));
}

// Appends a character in UTF-8; a value that is no Unicode scalar (a
// surrogate, or beyond U+10FFFF) as U+FFFD, the replacement character.
inline void append_utf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
  if (c < 0x80) {
    out += byte(c);
  } else if (c < 0x800) {
    out += byte(0xC0 | (c >> 6));
    out += byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += byte(0xE0 | (c >> 12));
    out += byte(0x80 | ((c >> 6) & 0x3F));
    out += byte(0x80 | (c & 0x3F));
  } else {
    out += byte(0xF0 | (c >> 18));
    out += byte(0x80 | ((c >> 12) & 0x3F));
    out += byte(0x80 | ((c >> 6) & 0x3F));
    out += byte(0x80 | (c & 0x3F));
  }
}
