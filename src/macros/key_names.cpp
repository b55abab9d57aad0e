#include "macros/key_names.h"

#include <cstddef>
#include <string>
#include <vector>

#include "console/ascii.h"
#include "console/pc_keys.h"

namespace {

struct NamedKey {
  std::string name;
  KeyCode code;
};

struct Prefix {
  std::string_view text;
  Modifiers mods;
};

constexpr Prefix kFunctionKeyPrefixes[] = {
    {"", {}}, {"#", {.shift = true}}, {"^", {.ctrl = true}}, {"@", {.alt = true}}};
// Shift with a cursor key has no code of its own, so no name either.
constexpr Prefix kCursorKeyPrefixes[] = {{"", {}}, {"^", {.ctrl = true}}, {"@", {.alt = true}}};

// In PcKey order, from kHome on.
constexpr std::string_view kCursorKeyNames[] = {"home", "up",   "pageup",   "left",   "right",
                                                "end",  "down", "pagedown", "insert", "delete"};

// The character keys that alt can carry a macro on; the others of the PC
// layout ([ ] ` \) have a code but no name.
constexpr std::string_view kAltCharacters = "qwertyuiopasdfghjkl;'zxcvbnm,./1234567890-=";

void add_function_keys(std::vector<NamedKey>& keys) {
  for (const Prefix& prefix : kFunctionKeyPrefixes)
    for (int number = 1; number <= 12; ++number)
      keys.push_back({std::string(prefix.text) + "f" + std::to_string(number),
                      pc_code(*function_key(number), prefix.mods)});
}

void add_alt_characters(std::vector<NamedKey>& keys) {
  for (char c : kAltCharacters)
    keys.push_back({std::string("@") + c, alt_char_code(static_cast<unsigned char>(c))});
}

void add_cursor_keys(std::vector<NamedKey>& keys) {
  for (const Prefix& prefix : kCursorKeyPrefixes)
    for (std::size_t i = 0; i < std::size(kCursorKeyNames); ++i) {
      const auto key = static_cast<PcKey>(static_cast<std::size_t>(PcKey::kHome) + i);
      keys.push_back({std::string(prefix.text) + std::string(kCursorKeyNames[i]), pc_code(key, prefix.mods)});
    }
}

// Every extended key that has a name, with its PC extended code.
const std::vector<NamedKey>& named_keys() {
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> all;
    add_function_keys(all);
    add_alt_characters(all);
    add_cursor_keys(all);
    return all;
  }();
  return keys;
}

// Letters compare without regard to case; every other character must be equal.
bool same_name(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (to_lower_ascii(text[i]) != name[i]) return false;
  return true;
}

// Since every name carries its own prefix, matching the whole text against the
// whole table is the same as choosing a branch by the first character: a text
// can only match names that begin with its own first character.
KeyCode lookup(std::string_view text) {
  for (const NamedKey& k : named_keys())
    if (same_name(text, k.name)) return k.code;
  return 0;
}

}  // namespace

KeyCode KeyNameToCode(std::string_view name) { return lookup(name); }

std::string KeyCodeToName(KeyCode code) {
  if (code == 0) return {};
  for (const NamedKey& k : named_keys())
    if (k.code == code) return k.name;
  return {};
}

KeyCode FindMacroCall(std::string_view line) {
  std::size_t open = line.rfind('{');
  std::size_t close = line.rfind('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return 0;
  std::string_view name = line.substr(open + 1, close - open - 1);
  if (name.size() > 19) return 0;
  return KeyNameToCode(name);
}
