#pragma once
// The form of eighth-bit alt keys that the user's locale implies: a terminal
// in a UTF-8 locale sends alt-a as "á" in UTF-8, any other as one byte.

#include "console/key_decoder.h"

// Decides from the locale's name alone, as terminal multiplexers do: the
// first non-empty of LC_ALL, LC_CTYPE and LANG names UTF-8 when it holds
// "UTF-8" or "utf8" in any case. No locale data is loaded, so the answer is
// the same in a static program and for a locale the system does not have.
EightBitAlt eight_bit_alt_of_locale();
