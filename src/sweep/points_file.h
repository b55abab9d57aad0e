#pragma once
// The points of a sweep as a text file: a header line, then one line per
// point run, tab-separated: f in Hz, Re H, Im H, |H| in dB, the phase in
// degrees, each the shortest decimal that reads back to the same double. A
// point without a value has nan in the four columns after f (plotting tools
// break the curve there); H = 0 gives -inf dB. The header begins with '#', so
// that tools reading numbers take it as a comment, and spreadsheets show it
// as the row of column names.

#include <cstddef>
#include <string>

#include "sweep/response_curves.h"

inline constexpr std::string_view kPointsFileHeader = "# f_Hz\tre_H\tim_H\tdB\tdeg\n";

// The text of the first points_run points of the curves.
std::string points_file_text(const ResponseCurves& curves, std::size_t points_run);

// The w key of the Bode screen: asks on row 25 for a file name (none:
// nothing happens) and before replacing a file that exists, then writes the
// file whole and safely. Gives the line to show on the screen; a failure is
// told and a key waited for, as every file written says it.
std::string write_points_file(const ResponseCurves& curves, std::size_t points_run);
