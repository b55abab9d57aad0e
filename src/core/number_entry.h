#pragma once
// The two number entry forms of the entry line: a real number, and a complex
// number in cartesian (1.2,-1.4) or polar (4d2.3, 4r2.3, 4p0.5) form.

#include <string_view>

// How many of the items number, character, number, character the line begins
// with (white space allowed before each), and what they are; the scan stops at
// the first missing one.
struct EntryScan {
  int items = 0;
  double a = 0.0;
  char c1 = 0;
  double b = 0.0;
  char c2 = 0;
};
EntryScan scan_entry_line(std::string_view line);

// Pushes (a, 0) for a line of one or two items.
void enter_real(const EntryScan& scan);
// Pushes the complex number of "a c1 b" for a line of three or four items when
// c1 is ',', 'd', 'r' or 'p' (either case); other characters push nothing.
void enter_complex(const EntryScan& scan);
