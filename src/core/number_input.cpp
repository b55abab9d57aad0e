/*
 * Gives the number at the start of the first non-blank console line, or nothing when that line
 * holds none.
 */
#include "core/number_input.h"

#include <string>

#include "console/line_input.h"
#include "core/number_scan.h"

std::optional<double> read_console_number() {
  std::string line;
  // Only spaces count as blank here: a line of tabs ends the loop, and the scan then finds no
  // number in it.
  do {
    line = read_console_line();
  } while (line.find_first_not_of(' ') == std::string::npos);
  ScanResult r = scan_double(line, 0);
  if (!r.ok) return std::nullopt;
  return r.value;
}
