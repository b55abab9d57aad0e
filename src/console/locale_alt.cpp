#include "console/locale_alt.h"

#include <stdlib.h>

#include <algorithm>
#include <string_view>

#include "console/ascii.h"

namespace {

bool contains_ignoring_case(std::string_view text, std::string_view part) {
  auto same = [](char a, char b) { return to_lower_ascii(a) == to_lower_ascii(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// The name that decides the character set: the first variable set to a
// non-empty value, in the order in which the C library reads them.
std::string_view character_set_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = ::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool names_utf8(std::string_view locale_name) {
  return contains_ignoring_case(locale_name, "UTF-8") || contains_ignoring_case(locale_name, "UTF8");
}

}  // namespace

CharacterSet character_set_of_locale() {
  return names_utf8(character_set_locale_name()) ? CharacterSet::kUtf8 : CharacterSet::kAscii;
}
