#include "macros/key_names.h"

#include <array>
#include <cstddef>

namespace {

struct NamedKey {
  const char* name;
  KeyCode code;
};

// Every extended key that has a name, with its PC extended code.
constexpr NamedKey kKeys[] = {
    {"f1", 0x3B}, {"f2", 0x3C}, {"f3", 0x3D}, {"f4", 0x3E}, {"f5", 0x3F}, {"f6", 0x40},
    {"f7", 0x41}, {"f8", 0x42}, {"f9", 0x43}, {"f10", 0x44}, {"f11", 0x85}, {"f12", 0x86},
    {"#f1", 0x54}, {"#f2", 0x55}, {"#f3", 0x56}, {"#f4", 0x57}, {"#f5", 0x58}, {"#f6", 0x59},
    {"#f7", 0x5A}, {"#f8", 0x5B}, {"#f9", 0x5C}, {"#f10", 0x5D}, {"#f11", 0x87}, {"#f12", 0x88},
    {"^f1", 0x5E}, {"^f2", 0x5F}, {"^f3", 0x60}, {"^f4", 0x61}, {"^f5", 0x62}, {"^f6", 0x63},
    {"^f7", 0x64}, {"^f8", 0x65}, {"^f9", 0x66}, {"^f10", 0x67}, {"^f11", 0x89}, {"^f12", 0x8A},
    {"@f1", 0x68}, {"@f2", 0x69}, {"@f3", 0x6A}, {"@f4", 0x6B}, {"@f5", 0x6C}, {"@f6", 0x6D},
    {"@f7", 0x6E}, {"@f8", 0x6F}, {"@f9", 0x70}, {"@f10", 0x71}, {"@f11", 0x8B}, {"@f12", 0x8C},
    {"@q", 0x10}, {"@w", 0x11}, {"@e", 0x12}, {"@r", 0x13}, {"@t", 0x14}, {"@y", 0x15},
    {"@u", 0x16}, {"@i", 0x17}, {"@o", 0x18}, {"@p", 0x19},
    {"@a", 0x1E}, {"@s", 0x1F}, {"@d", 0x20}, {"@f", 0x21}, {"@g", 0x22}, {"@h", 0x23},
    {"@j", 0x24}, {"@k", 0x25}, {"@l", 0x26}, {"@;", 0x27}, {"@'", 0x28},
    {"@z", 0x2C}, {"@x", 0x2D}, {"@c", 0x2E}, {"@v", 0x2F}, {"@b", 0x30}, {"@n", 0x31},
    {"@m", 0x32}, {"@,", 0x33}, {"@.", 0x34}, {"@/", 0x35},
    {"@1", 0x78}, {"@2", 0x79}, {"@3", 0x7A}, {"@4", 0x7B}, {"@5", 0x7C}, {"@6", 0x7D},
    {"@7", 0x7E}, {"@8", 0x7F}, {"@9", 0x80}, {"@0", 0x81}, {"@-", 0x82}, {"@=", 0x83},
    {"home", 0x47}, {"up", 0x48}, {"pageup", 0x49}, {"left", 0x4B}, {"right", 0x4D},
    {"end", 0x4F}, {"down", 0x50}, {"pagedown", 0x51}, {"insert", 0x52}, {"delete", 0x53},
    {"^left", 0x73}, {"^right", 0x74}, {"^end", 0x75}, {"^pagedown", 0x76}, {"^home", 0x77},
    {"^pageup", 0x84}, {"^up", 0x8D}, {"^down", 0x91}, {"^insert", 0x92}, {"^delete", 0x93},
    {"@home", 0x97}, {"@up", 0x98}, {"@pageup", 0x99}, {"@left", 0x9B}, {"@right", 0x9D},
    {"@end", 0x9F}, {"@down", 0xA0}, {"@pagedown", 0xA1}, {"@insert", 0xA2}, {"@delete", 0xA3},
};

static_assert(std::size(kKeys) == 121);

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters compare without regard to case; every other character must be equal.
bool same_name(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (fold(text[i]) != name[i]) return false;
  return true;
}

// Since every name carries its own prefix, matching the whole text against the
// whole table is the same as choosing a branch by the first character: a text
// can only match names that begin with its own first character.
KeyCode lookup(std::string_view text) {
  for (const NamedKey& k : kKeys)
    if (same_name(text, k.name)) return k.code;
  return 0;
}

}  // namespace

KeyCode KeyNameToCode(std::string_view name) { return lookup(name); }

std::string KeyCodeToName(KeyCode code) {
  if (code == 0) return {};
  for (const NamedKey& k : kKeys)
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
