#include "console/pc_keys.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "console/ascii.h"

namespace {

struct Codes {
  std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by PcKey. Shift with a cursor key has no code of its own.
constexpr std::array<Codes, 22> kCodes = {{
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A}, {0x3E, 0x57, 0x61, 0x6B},
    {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D}, {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F},
    {0x43, 0x5C, 0x66, 0x70}, {0x44, 0x5D, 0x67, 0x71}, {0x85, 0x87, 0x89, 0x8B}, {0x86, 0x88, 0x8A, 0x8C},
    {0x47, 0x47, 0x77, 0x97},  // home
    {0x48, 0x48, 0x8D, 0x98},  // up
    {0x49, 0x49, 0x84, 0x99},  // page up
    {0x4B, 0x4B, 0x73, 0x9B},  // left
    {0x4D, 0x4D, 0x74, 0x9D},  // right
    {0x4F, 0x4F, 0x75, 0x9F},  // end
    {0x50, 0x50, 0x91, 0xA0},  // down
    {0x51, 0x51, 0x76, 0xA1},  // page down
    {0x52, 0x52, 0x92, 0xA2},  // insert
    {0x53, 0x53, 0x93, 0xA3},  // delete
}};

// The character keys in PC scan-code order, row by row; alt with one of them
// reports the row's first code plus the key's place in the row.
struct AltRow {
  std::string_view keys;
  std::uint8_t first_code;
};

constexpr AltRow kAltRows[] = {
    {"qwertyuiop[]", 0x10},
    {"asdfghjkl;'`", 0x1E},
    {"\\zxcvbnm,./", 0x2B},
    {"1234567890-=", 0x78},
};

}  // namespace

std::optional<PcKey> function_key(int number) {
  if (number < 1 || number > 12) return std::nullopt;
  return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + number - 1);
}

std::uint8_t pc_code(PcKey key, Modifiers mods) {
  const Codes& c = kCodes[static_cast<std::size_t>(key)];
  if (mods.alt) return c.alt;
  if (mods.ctrl) return c.ctrl;
  if (mods.shift) return c.shift;
  return c.plain;
}

std::uint8_t alt_char_code(unsigned char c) {
  c = static_cast<unsigned char>(to_lower_ascii(c));
  for (const AltRow& row : kAltRows) {
    std::size_t at = row.keys.find(static_cast<char>(c));
    if (at != std::string_view::npos && c != 0) return static_cast<std::uint8_t>(row.first_code + at);
  }
  return 0;
}
