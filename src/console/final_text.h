#pragma once
// What stays readable after the program has ended: the final screen's text
// (its rows trimmed, as a screen's rows carry no trailing meaning) as a
// terminal of the character set shows it, then any output that is not a
// screen, byte for byte.

#include <string>
#include <string_view>

#include "console/screen.h"

// A blank screen before such output is left out, so the output starts where
// the program's output starts.
std::string text_left_at_end(const Screen& screen, std::string_view final_output, CharacterSet set);
