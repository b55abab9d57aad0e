#pragma once
// The form of eighth-bit alt keys that the user's locale implies: a terminal
// in a UTF-8 locale sends alt-a as "á" in UTF-8, any other as one byte.

#include "console/key_decoder.h"

// Reads the character set of LC_ALL, LC_CTYPE or LANG, in the C library's
// order, without changing the program's own locale.
EightBitAlt eight_bit_alt_of_locale();
