/*
 * Builds the one page of the Display topic: a title, a blank line and help_entry lines at a
 * 24-column name width, with a blank line setting off the last three entries.
 */
#include "help/help_pages.h"

HelpPage display_page() {
  // Wider than the longest names here, the 19-character "SetStackDisplaySize" and "memp memc memb
  // memh", so help_entry pads every name to exactly 24.
  constexpr int kWidth = 24;
  return {
      "HELP DISPLAY 1/1",
      "",
      help_entry("SetPrecision", kWidth, "set the precision (digits shown) to Real(x)"),
      help_entry("GetPrecision", kWidth, "put the precision in x"),
      help_entry("SetStackDisplaySize", kWidth, "set the number of stack entries shown to Real(x)"),
      help_entry("GetStackDisplaySize", kWidth, "put the number of stack entries shown in x"),
      help_entry("r d p", kWidth, "phase angle shown in radians, degrees or pi radians"),
      help_entry("gen sci fix", kWidth, "general, scientific or fixed point display"),
      help_entry("memp memc memb memh", kWidth, "memory shown polar, cartesian, both, or hidden"),
      help_entry("comp real", kWidth, "show complex values, or real parts only"),
      help_entry("q", kWidth, "quit"),
      "",
      help_entry("eng", kWidth, "engineering display: 4.7k, 100u (precision = digits)"),
      help_entry("phasor", kWidth, "draw the stack entries shown as phasors"),
      help_entry("copy", kWidth, "copy x to the terminal's clipboard"),
  };
}
