#pragma once
// The character set of the user's locale, and what it implies: a terminal
// in a UTF-8 locale shows the screen's characters in UTF-8 and sends alt-a
// as "á" in UTF-8; any other shows ASCII and sends alt-a as one byte.

#include "console/key_decoder.h"
#include "console/screen.h"

// Decides from the locale's name alone, as terminal multiplexers do: the
// first non-empty of LC_ALL, LC_CTYPE and LANG names UTF-8 when it holds
// "UTF-8" or "utf8" in any case. No locale data is loaded, so the answer is
// the same in a static program and for a locale the system does not have.
CharacterSet character_set_of_locale();

// The form of eighth-bit alt keys that a terminal of the set sends.
constexpr EightBitAlt eight_bit_alt_of(CharacterSet set) {
  return set == CharacterSet::kUtf8 ? EightBitAlt::kUtf8 : EightBitAlt::kSingleByte;
}

inline EightBitAlt eight_bit_alt_of_locale() { return eight_bit_alt_of(character_set_of_locale()); }
