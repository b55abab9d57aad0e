/*
 * Copies the chosen rows of a screen to the top of a fresh one and moves the cursor to where its
 * row landed.
 */
#include "console/window_view.h"

Screen window_view(const Screen& screen, const std::vector<int>& rows) {
  if (rows.size() >= static_cast<std::size_t>(Screen::kRows)) return screen;
  Screen view;
  // Stays 1 when the cursor's row is not among those given.
  int cursor_row = 1;
  int to = 1;
  for (int from : rows) {
    view.move_to(1, to);
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Screen::Cell& cell = screen.cell(c, from);
      view.set_bright(cell.bright);
      view.put(cell.ch);
    }
    // Example: rows {3, 7} with the cursor on 7 put the cursor on view row 2.
    if (from == screen.row()) cursor_row = to;
    ++to;
  }
  view.set_bright(false);
  view.move_to(screen.column(), cursor_row);
  return view;
}
