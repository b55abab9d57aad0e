#include "console/screen_note.h"

namespace {

bool row_is_blank(const Screen& screen, int row) {
  for (int c = 1; c <= Screen::kColumns; ++c)
    if (screen.cell(c, row).ch != ' ') return false;
  return true;
}

}  // namespace

Screen with_note(const Screen& screen, std::string_view note) {
  Screen shown = screen;
  for (int row = Screen::kRows; row >= 1; --row) {
    if (row == screen.row() || !row_is_blank(screen, row)) continue;
    // Column 80 is left alone: writing the last cell of row 25 would scroll.
    shown.set_bright(false);
    shown.move_to(1, row);
    shown.write(note.substr(0, Screen::kColumns - 1));
    shown.move_to(screen.column(), screen.row());
    return shown;
  }
  return shown;
}
