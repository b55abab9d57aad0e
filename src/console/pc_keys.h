#pragma once
// The PC extended key codes that the keyboard reports after a 0 byte, for the
// keys a terminal can tell apart: function keys and the cursor block, each
// alone or with shift, ctrl or alt, and alt with a character key.

#include <cstdint>
#include <optional>

enum class PcKey : std::uint8_t {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kHome,
  kUp,
  kPageUp,
  kLeft,
  kRight,
  kEnd,
  kDown,
  kPageDown,
  kInsert,
  kDelete,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The function key F<number>; nothing for a number outside 1 to 12.
std::optional<PcKey> function_key(int number);

// The extended code of a key held with modifiers. When several are held, alt
// wins over ctrl and ctrl over shift, as on the PC keyboard; shift with a
// cursor key gives the key's own code, since the PC has no separate one.
std::uint8_t pc_code(PcKey key, Modifiers mods);

// The extended code of alt with a character key (a letter in either case, a
// digit or punctuation of the PC layout), or 0 when that pair has none.
std::uint8_t alt_char_code(unsigned char c);
