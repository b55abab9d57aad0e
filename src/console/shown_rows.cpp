#include "console/shown_rows.h"

#include <cstdlib>

namespace {

bool row_is_blank(const Screen& screen, int row) {
  for (int c = 1; c <= Screen::kColumns; ++c)
    if (screen.cell(c, row).ch != ' ') return false;
  return true;
}

// The row to leave out of a window one row short.
int row_to_leave_out(const Screen& screen) {
  const int cursor = screen.row();
  for (int r = 1; r <= Screen::kRows; ++r)
    if (r != cursor && row_is_blank(screen, r)) return r;
  // No blank row: the one farthest from the cursor, the top one on a tie.
  int farthest = 1;
  for (int r = 1; r <= Screen::kRows; ++r)
    if (std::abs(r - cursor) > std::abs(farthest - cursor)) farthest = r;
  return farthest;
}

}  // namespace

std::vector<int> choose_shown_rows(const Screen& screen, int window_rows) {
  std::vector<int> rows;
  if (window_rows < kFewestWindowRows) return rows;
  const int left_out = window_rows >= Screen::kRows ? 0 : row_to_leave_out(screen);
  for (int r = 1; r <= Screen::kRows; ++r)
    if (r != left_out) rows.push_back(r);
  return rows;
}
