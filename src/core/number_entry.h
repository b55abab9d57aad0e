#pragma once
// The two number entry forms of the entry line: a real number, and a complex
// number in cartesian (1.2,-1.4) or polar (4d2.3, 4r2.3, 4p0.5) form.

#include <string_view>

// How many of the items number, character, number, character the line begins
// with (white space allowed before each); the scan stops at the first missing one.
struct EntryScan {
  int items = 0;
  char c1 = 0;
  char c2 = 0;
};
EntryScan scan_entry_line(std::string_view line);

// Pushes (number, 0) when text begins with a number.
void enter_real(std::string_view text);
// Pushes the complex number of "a c b" when c is ',', 'd', 'r' or 'p'.
void enter_complex(std::string_view text);
