/*
 * Builds the two pages of the Math topic, with all command lines laid out by help_entry at a
 * 24-column name width. Where a description needs a second line, the page adds kIndent plus the
 * rest, so it starts under the description above. math_pages returns the functions page first,
 * then the operators page.
 */
#include "help/help_pages.h"

namespace {

constexpr int kWidth = 24;
// Twenty-four blanks, matching kWidth; every name on these pages is shorter than 24 characters, so
// continuation lines align with the descriptions.
const std::string kIndent(kWidth, ' ');

// Twenty lines: title, blank, the note on x and y, blank, fifteen entries and a trailing blank.
HelpPage functions_page() {
  return {
      "HELP MATH 1/2",
      "",
      "(In the following x,y are the bottom and next to the bottom of the stack)",
      "",
      help_entry("sqr sqrt", kWidth, "square, square root"),
      help_entry("inv", kWidth, "1/x"),
      help_entry("cs", kWidth, "change sign"),
      help_entry("conj", kWidth, "complex conjugate"),
      help_entry("re im", kWidth, "real or imaginary part"),
      help_entry("pi", kWidth, "enter the value of pi"),
      help_entry("j i", kWidth, "both are the square root of -1"),
      help_entry("[a]sin [a]cos [a]tan", kWidth, "trigonometric functions and their inverses"),
      help_entry("sinh cosh tanh", kWidth, "hyperbolic functions (no inverses)"),
      help_entry("exp", kWidth, "exponential, e^x"),
      help_entry("ln", kWidth, "natural log"),
      help_entry("log", kWidth, "log base 10"),
      help_entry("db", kWidth, "20 * log"),
      help_entry("arg argd argp", kWidth, "phase angle in radians, degrees, pi radians"),
      help_entry("rd dr", kWidth, "radians to degrees, degrees to radians"),
      "",
  };
}

// Twenty lines; the subtraction note gets two indented lines of its own rather than a help_entry.
HelpPage operators_page() {
  return {
      "HELP MATH 2/2",
      "",
      help_entry("* / + _", kWidth, "multiplication, division, addition, subtraction"),
      kIndent + "NOTE subtraction operator is underscore '_'",
      kIndent + "not minus sign '-'",
      help_entry("||", kWidth, "parallel combination of impedances, (xy)/(x+y)"),
      help_entry("ptos", kWidth, "complex power from real power y and power factor x,"),
      kIndent + "y(1+j tan acos x)",
      help_entry("stos", kWidth, "complex power from the magnitude y of complex power"),
      kIndent + "and power factor x, y(x +j sin acos x)",
      help_entry("ytodelta", kWidth, "Y to delta transformation,"),
      kIndent + "x = (xy+yz+zx)/x and cyclic permutations",
      help_entry("deltatoy", kWidth, "delta to Y transformation,"),
      kIndent + "x = yz/(x+y+z) and cyclic permutations",
      help_entry("dtoa", kWidth, "real part in degrees to angle, x = exp(i Re(x)*pi/180)"),
      help_entry("rtoa", kWidth, "real part in radians to angle, x = exp(i Re(x))"),
      help_entry("pow", kWidth, "exponentiation (y^x)"),
      help_entry("amort", kWidth, "calculate amortization"),
  };
}

}  // namespace

std::vector<HelpPage> math_pages() { return {functions_page(), operators_page()}; }
