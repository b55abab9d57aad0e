#pragma once
// The one scanner of entry lines. A line is read as up to four items, number,
// character, number, character, white space allowed before each; the scan
// stops at the first item that is not there. A line that begins with a number
// is a number entry: a real number (39), or a complex number in cartesian
// (1.2,-1.4) or polar form (4d2.3 degrees, 4r2.3 radians, 4p0.5 units of pi,
// the letter in either case), perhaps followed by one command character that
// runs after the push (3/, 4d2.3*); whatever follows that character is
// dropped. Any other line is a command word, run as it stands.

#include <optional>
#include <string_view>

#include "core/typed_number.h"
#include "math/complex.h"

// A real number, or a complex number of two numbers and the character between.
struct EntryNumber {
  TypedNumber a;
  std::optional<char> separator;  // none for a real number
  TypedNumber b;

  // The value pushed: (a, 0) for a real number; for a complex one, what its
  // separator makes of a and b, or nothing when the separator is none of
  // , d r p (4x2 pushes nothing). The magnitude of a polar form is used as it
  // is, also when negative.
  std::optional<Complex> value() const;
};

// What a finished entry line holds.
struct EntryScan {
  std::optional<EntryNumber> number;
  std::optional<char> command;  // after the number: the command character
  std::string_view word;        // without a number: the whole line, to run as a command
};

// The views in the result point into line.
EntryScan scan_entry_line(std::string_view line, NumberReading reading);
