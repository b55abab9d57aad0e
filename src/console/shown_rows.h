#pragma once
// Which rows of the 80x25 screen a terminal window shows. A window of 25 rows
// or more shows them all; a window of 24 rows shows all but one: the first
// blank row (the calculator's row 1, a help page's row 2), or, when no row
// is blank, the row farthest from the cursor. The cursor's row is always
// shown. Pure: the screen and the window size in, the rows out.

#include <vector>

#include "console/screen.h"

// The fewest rows a window may have and still show everything a person needs.
inline constexpr int kFewestWindowRows = Screen::kRows - 1;

// The screen rows to show, top to bottom; empty when window_rows is below
// kFewestWindowRows.
std::vector<int> choose_shown_rows(const Screen& screen, int window_rows);
