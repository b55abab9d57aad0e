#include "console/key_sequences.h"

#include <optional>
#include <vector>

#include "console/pc_keys.h"

namespace {

using Kind = SequenceMeaning::Kind;

constexpr int kNoParameter = -1;
constexpr int kMaxParameter = 9999;

SequenceMeaning nothing() { return {}; }
SequenceMeaning extended(std::uint8_t code) { return {Kind::kExtendedKey, code}; }
SequenceMeaning plain(char c) { return {Kind::kPlainKey, static_cast<std::uint8_t>(c)}; }

// Splits "1;5" into numbers; an empty field is kNoParameter. Private forms
// ('?', '>', ':' and the like) are no key, so they give nothing.
std::optional<std::vector<int>> parse_parameters(std::string_view params) {
  std::vector<int> values;
  int value = kNoParameter;
  for (char c : params) {
    if (c == ';') {
      values.push_back(value);
      value = kNoParameter;
    } else if (c >= '0' && c <= '9') {
      value = (value == kNoParameter ? 0 : value) * 10 + (c - '0');
      if (value > kMaxParameter) value = kMaxParameter;
    } else {
      return std::nullopt;
    }
  }
  if (!params.empty()) values.push_back(value);
  if (values.size() > 2) return std::nullopt;
  return values;
}

// xterm's modifier parameter: 1 + a bit set of shift 1, alt 2, ctrl 4, meta 8.
// Lock bits that some terminals add above those are ignored.
Modifiers modifiers_from_parameter(int parameter) {
  Modifiers mods;
  if (parameter < 2) return mods;
  int bits = (parameter - 1) & 0x0F;
  mods.shift = (bits & 1) != 0;
  mods.alt = (bits & 2) != 0 || (bits & 8) != 0;
  mods.ctrl = (bits & 4) != 0;
  return mods;
}

// The key of a letter final: the cursor keys (CSI and SS3), F1 to F4 (SS3 and
// the CSI 1;m P form of xterm).
std::optional<PcKey> letter_key(unsigned char final_byte) {
  switch (final_byte) {
    case 'A': return PcKey::kUp;
    case 'B': return PcKey::kDown;
    case 'C': return PcKey::kRight;
    case 'D': return PcKey::kLeft;
    case 'H': return PcKey::kHome;
    case 'F': return PcKey::kEnd;
    case 'P': return PcKey::kF1;
    case 'Q': return PcKey::kF2;
    case 'R': return PcKey::kF3;
    case 'S': return PcKey::kF4;
    default: return std::nullopt;
  }
}

// rxvt-unicode's shifted cursor keys (CSI a..d) and ctrl cursor keys (SS3 a..d).
std::optional<PcKey> rxvt_arrow(unsigned char final_byte) {
  switch (final_byte) {
    case 'a': return PcKey::kUp;
    case 'b': return PcKey::kDown;
    case 'c': return PcKey::kRight;
    case 'd': return PcKey::kLeft;
    default: return std::nullopt;
  }
}

struct NumberedKey {
  PcKey key;
  bool shifted;  // the F13..F20 numbers are shift with F3..F10
};

// The numbers of the VT220-style CSI n ~ keys. 1 and 4 are home and end in
// the Linux console, tmux and screen; 7 and 8 in rxvt. F13 to F20 are what
// rxvt and the Linux console send for shift with F3 to F10; for shift with F1
// and F2 they send F11 and F12 themselves, so those read as F11 and F12.
std::optional<NumberedKey> numbered_key(int number) {
  switch (number) {
    case 1:
    case 7: return NumberedKey{PcKey::kHome, false};
    case 2: return NumberedKey{PcKey::kInsert, false};
    case 3: return NumberedKey{PcKey::kDelete, false};
    case 4:
    case 8: return NumberedKey{PcKey::kEnd, false};
    case 5: return NumberedKey{PcKey::kPageUp, false};
    case 6: return NumberedKey{PcKey::kPageDown, false};
    case 11: return NumberedKey{PcKey::kF1, false};
    case 12: return NumberedKey{PcKey::kF2, false};
    case 13: return NumberedKey{PcKey::kF3, false};
    case 14: return NumberedKey{PcKey::kF4, false};
    case 15: return NumberedKey{PcKey::kF5, false};
    case 17: return NumberedKey{PcKey::kF6, false};
    case 18: return NumberedKey{PcKey::kF7, false};
    case 19: return NumberedKey{PcKey::kF8, false};
    case 20: return NumberedKey{PcKey::kF9, false};
    case 21: return NumberedKey{PcKey::kF10, false};
    case 23: return NumberedKey{PcKey::kF11, false};
    case 24: return NumberedKey{PcKey::kF12, false};
    case 25: return NumberedKey{PcKey::kF3, true};
    case 26: return NumberedKey{PcKey::kF4, true};
    case 28: return NumberedKey{PcKey::kF5, true};
    case 29: return NumberedKey{PcKey::kF6, true};
    case 31: return NumberedKey{PcKey::kF7, true};
    case 32: return NumberedKey{PcKey::kF8, true};
    case 33: return NumberedKey{PcKey::kF9, true};
    case 34: return NumberedKey{PcKey::kF10, true};
    default: return std::nullopt;
  }
}

// rxvt-unicode marks modifiers by the final byte instead of a parameter.
std::optional<Modifiers> rxvt_final_modifiers(unsigned char final_byte) {
  switch (final_byte) {
    case '~': return Modifiers{};
    case '$': return Modifiers{.shift = true};
    case '^': return Modifiers{.ctrl = true};
    case '@': return Modifiers{.shift = true, .ctrl = true};
    default: return std::nullopt;
  }
}

Modifiers combine(Modifiers a, Modifiers b, bool alt_prefix) {
  return {a.shift || b.shift, a.ctrl || b.ctrl, a.alt || b.alt || alt_prefix};
}

SequenceMeaning numbered_meaning(const std::vector<int>& values, unsigned char final_byte, bool alt_prefix) {
  std::optional<Modifiers> final_mods = rxvt_final_modifiers(final_byte);
  if (!final_mods || values.empty()) return nothing();
  int number = values[0];
  if (final_byte == '~' && values.size() == 1 && number == 200) return {Kind::kPasteStart, 0};
  if (final_byte == '~' && values.size() == 1 && number == 201) return {Kind::kPasteEnd, 0};
  std::optional<NumberedKey> key = numbered_key(number);
  if (!key) return nothing();
  Modifiers mods = modifiers_from_parameter(values.size() == 2 ? values[1] : 1);
  mods = combine(mods, *final_mods, alt_prefix);
  mods.shift = mods.shift || key->shifted;
  return extended(pc_code(key->key, mods));
}

// CSI A or CSI 1;5A: an optional leading 1, then the modifier. Old terminals
// that sent the modifier alone (CSI 5A, SS3 5P) are read the same way.
Modifiers letter_modifiers(const std::vector<int>& values) {
  if (values.size() == 2) return modifiers_from_parameter(values[1]);
  if (values.size() == 1) return modifiers_from_parameter(values[0]);
  return {};
}

// The application keypad (SS3 forms), which tmux and screen may pass on.
std::optional<char> keypad_char(unsigned char final_byte) {
  switch (final_byte) {
    case 'M': return '\r';
    case 'X': return '=';
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    default:
      if (final_byte >= 'p' && final_byte <= 'y') return static_cast<char>('0' + (final_byte - 'p'));
      return std::nullopt;
  }
}

}  // namespace

SequenceMeaning csi_meaning(std::string_view params, unsigned char final_byte, bool alt_prefix) {
  std::optional<std::vector<int>> values = parse_parameters(params);
  if (!values) return nothing();
  if (std::optional<PcKey> key = letter_key(final_byte))
    return extended(pc_code(*key, combine(letter_modifiers(*values), {}, alt_prefix)));
  if (std::optional<PcKey> key = rxvt_arrow(final_byte); key && values->empty())
    return extended(pc_code(*key, {.shift = true, .alt = alt_prefix}));
  if (final_byte == 'Z' && values->empty()) return extended(0x0F);  // shift-tab
  return numbered_meaning(*values, final_byte, alt_prefix);
}

SequenceMeaning ss3_meaning(std::string_view params, unsigned char final_byte, bool alt_prefix) {
  std::optional<std::vector<int>> values = parse_parameters(params);
  if (!values) return nothing();
  if (std::optional<PcKey> key = letter_key(final_byte))
    return extended(pc_code(*key, combine(letter_modifiers(*values), {}, alt_prefix)));
  if (std::optional<PcKey> key = rxvt_arrow(final_byte); key && values->empty())
    return extended(pc_code(*key, {.ctrl = true, .alt = alt_prefix}));
  if (std::optional<char> c = keypad_char(final_byte); c && values->empty() && !alt_prefix) return plain(*c);
  return nothing();
}

SequenceMeaning linux_function_key_meaning(unsigned char letter, bool alt_prefix) {
  if (letter < 'A' || letter > 'E') return nothing();
  return extended(pc_code(*function_key(letter - 'A' + 1), {.alt = alt_prefix}));
}
