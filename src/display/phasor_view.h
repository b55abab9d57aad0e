#pragma once
// The phasor diagram: stack entries as arrows from one origin, scaled so that
// the longest reaches the edge of the plot, each tip labelled by its row (x,
// y, z, 4, 5, ...), with a legend of their polar forms. Terminal cells are
// about twice as tall as wide, so a row counts as two columns: an arrow at 45
// degrees climbs one row for every two columns.
//
// Where the terminal speaks UTF-8 the axes are box-drawing lines and the
// arrows lines of braille dots, 2 across and 4 down a cell, from near the
// centre of the origin's cell to the tip's dot; the tip's cell holds the
// label, as in the plain drawing. Elsewhere the axes are '.' and ':' with
// '+' where they cross, and the arrows '-', '/', '|' or '\\' by direction.
//
// Layout of the 80x25 screen: the title on row 1; row 2 blank (the row a
// window of 24 rows leaves out); the plot around column 22, row 14, reaching
// 20 columns and 10 rows from it, with the length its radius stands for on
// row 3 above the vertical axis; the legend from column 46, rows 3 to 25.

#include <span>

#include "console/screen.h"
#include "display/number_format.h"
#include "math/complex.h"

// Clears the screen and draws the diagram of `entries`, x first. Entries that
// are zero or not finite are listed and not drawn; every other entry shows at
// least its tip, on the cell next to the origin in its direction, however
// much longer the others are, and tips that share a cell name them all
// ("y,z"). A legend entry takes one or two whole lines, its numbers with
// fewer digits if they must, and never breaks a number. The cursor ends on row 1,
// after the title. `set` is what the terminal shows: in UTF-8 the lines are
// box lines and braille dots.
void draw_phasor_diagram(Screen& screen, std::span<const Complex> entries, const NumberStyle& style,
                         CharacterSet set = CharacterSet::kAscii);
