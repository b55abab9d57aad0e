#include "console/frame_writer.h"

#include <string_view>

#include "console/safe_text.h"

namespace {

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kHomeAndClear = "\x1b[H\x1b[2J";
constexpr std::string_view kClearToEnd = "\x1b[K";
// Unchanged cells between two changes are sent again when that is shorter
// than a cursor movement.
constexpr int kMaxRewrite = 4;

}  // namespace

char FrameWriter::shown_char(char c) { return safe_char(c); }

FrameWriter::Shown FrameWriter::as_shown(const Screen::Cell& cell) {
  char ch = shown_char(cell.ch);
  // A bright blank looks like any blank.
  return {ch, cell.bright && ch != ' '};
}

void FrameWriter::start_afresh(std::string& out) {
  out += kReset;
  out += kHomeAndClear;
  for (Row& row : shown_) row.fill(Shown{});
  bright_ = false;
  cursor_known_ = true;
  cursor_column_ = 1;
  cursor_row_ = 1;
  known_ = true;
}

void FrameWriter::set_bright(bool on, std::string& out) {
  if (on == bright_) return;
  out += on ? kBold : kReset;
  bright_ = on;
}

void FrameWriter::move_cursor(int column, int row, std::string& out) {
  if (cursor_known_ && cursor_row_ == row && cursor_column_ == column) return;
  if (cursor_known_ && cursor_row_ == row && column > cursor_column_) {
    out += "\x1b[" + std::to_string(column - cursor_column_) + "C";
  } else if (column == 1) {
    out += "\x1b[" + std::to_string(row) + "H";
  } else {
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  }
  cursor_known_ = true;
  cursor_column_ = column;
  cursor_row_ = row;
}

void FrameWriter::write_cell(int column, int row, Shown cell, std::string& out) {
  set_bright(cell.bright, out);
  out += cell.ch;
  shown_[row - 1][column - 1] = cell;
  if (column == Screen::kColumns)
    cursor_known_ = false;
  else
    cursor_column_ = column + 1;
}

void FrameWriter::rewrite_cell(int column, int row, std::string& out) {
  Shown cell = shown_[row - 1][column - 1];
  if (!(cell == Shown{})) set_bright(cell.bright, out);
  out += cell.ch;
  cursor_column_ = column + 1;
}

void FrameWriter::draw_row(const Screen& screen, int row, std::string& out) {
  Row wanted;
  int last_text = 0;  // last column that is not blank
  for (int c = 1; c <= Screen::kColumns; ++c) {
    wanted[c - 1] = as_shown(screen.cell(c, row));
    if (!(wanted[c - 1] == Shown{})) last_text = c;
  }
  Row& have = shown_[row - 1];
  int last_change = 0;
  for (int c = 1; c <= Screen::kColumns; ++c)
    if (!(wanted[c - 1] == have[c - 1])) last_change = c;
  if (last_change == 0) return;

  // Past the last text, changes are only blanks: clearing the rest of the
  // row costs three bytes, whatever its width.
  int first_tail_change = 0;
  for (int c = last_text + 1; c <= last_change && first_tail_change == 0; ++c)
    if (!(wanted[c - 1] == have[c - 1])) first_tail_change = c;
  bool clear_tail = first_tail_change != 0 && last_change - first_tail_change + 1 > 3;
  int draw_to = clear_tail ? last_text : last_change;

  for (int c = 1; c <= draw_to; ++c) {
    if (wanted[c - 1] == have[c - 1]) continue;
    // Close gaps of a few unchanged cells by sending them again. Blanks look
    // the same in any rendition; other cells must not need a change of it.
    if (cursor_known_ && cursor_row_ == row && cursor_column_ < c &&
        c - cursor_column_ <= kMaxRewrite) {
      bool rewritable = true;
      for (int g = cursor_column_; g < c; ++g)
        rewritable = rewritable && (have[g - 1] == Shown{} || have[g - 1].bright == bright_);
      if (rewritable)
        for (int g = cursor_column_; g < c; ++g) rewrite_cell(g, row, out);
    }
    move_cursor(c, row, out);
    write_cell(c, row, wanted[c - 1], out);
  }
  if (clear_tail) {
    move_cursor(first_tail_change, row, out);
    set_bright(false, out);
    out += kClearToEnd;
    for (int c = first_tail_change; c <= Screen::kColumns; ++c) have[c - 1] = Shown{};
  }
}

std::string FrameWriter::frame(const Screen& screen) {
  std::string out;
  if (!known_) start_afresh(out);
  for (int row = 1; row <= Screen::kRows; ++row) draw_row(screen, row, out);
  set_bright(false, out);
  move_cursor(screen.column(), screen.row(), out);
  return out;
}

std::string FrameWriter::too_small_notice(int columns, int rows) {
  const std::string lines[] = {
      "pelmora needs a window",
      "of at least 80x24;",
      "this one is " + std::to_string(columns) + "x" + std::to_string(rows) + ".",
  };
  std::string out(kReset);
  out += kHomeAndClear;
  int row = 1;
  for (const std::string& line : lines) {
    if (row > rows) break;
    out += "\x1b[" + std::to_string(row) + "H";
    out += line.substr(0, static_cast<std::size_t>(columns > 0 ? columns : 0));
    ++row;
  }
  known_ = false;
  bright_ = false;
  return out;
}
