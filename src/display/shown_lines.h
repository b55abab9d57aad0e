#pragma once
// How much of a long view can still be seen once the screen is drawn.
//
// The memory and stack views write forward only, and each of their lines ends
// with a line end, so each takes at least one row; after the last memory line
// come "STACK:" and its line end, and after the last stack line the cursor
// stands on a row of its own. So the last kLinesThatCanShow lines of either
// view, with the row after them, fill the 25 rows of the screen at least: all
// that was written above them has scrolled off. Leaving out the lines above
// gives the same 25 rows, the same cursor, only fewer rows scrolled away.

#include "console/screen.h"

inline constexpr int kLinesThatCanShow = Screen::kRows - 1;
