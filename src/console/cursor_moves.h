#pragma once
// The shortest bytes that take a VT-style terminal's cursor from one cell to
// another: an absolute move, or relative moves (line feeds or CUD/CUU down or
// up, then CUF/CUB, backspaces, or a carriage return, or sending again the
// cells passed over). Positions are the terminal's own rows and columns.

#include <string>
#include <string_view>

struct CursorMove {
  int from_column;
  int from_row;
  int to_column;
  int to_row;
  // The target row as the terminal shows it, one character per column from
  // column 1; '\0' marks a cell that cannot be sent again unchanged in the
  // current rendition. Empty when nothing may be sent again.
  std::string_view target_row;
};

// The cheapest move, given that the cursor is at (from_column, from_row).
std::string shortest_move(const CursorMove& move);
// The move when the cursor's place is not known.
std::string absolute_move(int column, int row);
