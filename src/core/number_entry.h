#pragma once
// The one scanner of entry lines. A line is read as up to four items, number,
// character, number, character, white space allowed before each; the scan
// stops at the first item that is not there. A line that begins with a number
// is a number entry: a real number (39), or a complex number in cartesian
// (1.2,-1.4) or polar form (4d2.3 degrees, 4r2.3 radians, 4p0.5 units of pi,
// the letter in either case), perhaps followed by one command character that
// runs after the push (3/, 4d2.3*); whatever follows that character is
// dropped. Any other line is a command word, run as it stands. In eng the
// scan also gives the letters that follow a number with a prefix (10kohm),
// which the command loop refuses rather than drop.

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
  // The letters (a to z, either case) right after a number that carries a
  // prefix, white space allowed before them, up to the first character that
  // is none, unless the first is the separator of a form with its second
  // number (4.7kd30): "ohm" in 10kohm, "F" in 4.7uF, "eg" in 1meg, "d" in
  // 1kd, "x" in 3.3kx2. Empty for every other line, and outside eng.
  std::string_view letters_after_prefix;
};

// The views in the result point into line.
EntryScan scan_entry_line(std::string_view line, NumberReading reading);
