#include "console/frame_writer.h"

#include <algorithm>
#include <string_view>

#include "console/cursor_moves.h"
#include "console/safe_text.h"

namespace {

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kHomeAndClear = "\x1b[H\x1b[2J";
constexpr std::string_view kClearToEnd = "\x1b[K";
// Clearing the rest of a row costs three bytes, whatever its width.
constexpr int kClearToEndBytes = 3;

}  // namespace

char FrameWriter::shown_char(char32_t c) { return ascii_stand_in(c); }

FrameWriter::Shown FrameWriter::as_shown(const Screen::Cell& cell) const {
  const char32_t ch = shown_character(cell.ch, set_);
  // A bright blank looks like any blank.
  return {ch, cell.bright && ch != ' '};
}

void FrameWriter::start_afresh(std::string& out) {
  out += kReset;
  out += kHomeAndClear;
  terminal_ = Terminal{};
  terminal_.cursor_known = true;
  known_ = true;
}

void FrameWriter::set_bright(Terminal& t, bool on, std::string& out) {
  if (on == t.bright) return;
  out += on ? kBold : kReset;
  t.bright = on;
}

void FrameWriter::move_cursor(Terminal& t, int column, int row, std::string& out) {
  if (!t.cursor_known) {
    out += absolute_move(column, terminal_row(row));
  } else {
    // Cells passed over may be sent again: blanks look the same in any
    // rendition, other cells only in the one in force; a character beyond
    // ASCII is not counted on to be one byte.
    std::string cells(Screen::kColumns, '\0');
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Shown& s = t.shown[row - 1][c - 1];
      if (s.ch < 0x80 && (s == Shown{} || s.bright == t.bright)) cells[c - 1] = static_cast<char>(s.ch);
    }
    out += shortest_move({t.column, terminal_row(t.row), column, terminal_row(row), cells});
  }
  t.cursor_known = true;
  t.column = column;
  t.row = row;
}

void FrameWriter::write_cell(Terminal& t, int column, int row, Shown cell, std::string& out) {
  set_bright(t, cell.bright, out);
  append_utf8(out, cell.ch);
  t.shown[row - 1][column - 1] = cell;
  if (column == Screen::kColumns)
    t.cursor_known = false;
  else
    t.column = column + 1;
}

void FrameWriter::row_changes(const Row& wanted, const Row& have, int row, std::vector<Change>& changes) {
  int last_text = 0;  // last column that is not blank
  int last_change = 0;
  for (int c = 1; c <= Screen::kColumns; ++c) {
    if (!(wanted[c - 1] == Shown{})) last_text = c;
    if (!(wanted[c - 1] == have[c - 1])) last_change = c;
  }
  if (last_change == 0) return;

  // Past the last text, changes are only blanks: clearing the rest of the
  // row is cheaper than sending more than a few of them.
  int first_tail_change = 0;
  for (int c = last_text + 1; c <= last_change && first_tail_change == 0; ++c)
    if (!(wanted[c - 1] == have[c - 1])) first_tail_change = c;
  const bool clear_tail = first_tail_change != 0 && last_change - first_tail_change + 1 > kClearToEndBytes;
  const int draw_to = clear_tail ? last_text : last_change;

  for (int c = 1; c <= draw_to; ++c) {
    if (wanted[c - 1] == have[c - 1]) continue;
    int last = c;
    while (last < draw_to && !(wanted[last] == have[last])) ++last;
    changes.push_back({row, c, last, false});
    c = last;
  }
  if (clear_tail) changes.push_back({row, first_tail_change, Screen::kColumns, true});
}

std::string FrameWriter::send(const std::vector<Row>& wanted, const std::vector<Change>& changes,
                              const Screen& screen, Terminal& t) {
  std::string out;
  for (const Change& change : changes) {
    move_cursor(t, change.first, change.row, out);
    Row& have = t.shown[change.row - 1];
    if (change.clear_tail) {
      set_bright(t, false, out);
      out += kClearToEnd;
      std::fill(have.begin() + (change.first - 1), have.end(), Shown{});
      continue;
    }
    for (int c = change.first; c <= change.last; ++c)
      write_cell(t, c, change.row, wanted[change.row - 1][c - 1], out);
  }
  set_bright(t, false, out);
  move_cursor(t, screen.column(), screen.row(), out);
  return out;
}

std::string FrameWriter::frame(const Screen& screen) {
  std::string out;
  if (!known_) start_afresh(out);
  std::vector<Row> wanted(Screen::kRows);
  std::vector<Change> changes;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int c = 1; c <= Screen::kColumns; ++c) wanted[row - 1][c - 1] = as_shown(screen.cell(c, row));
    row_changes(wanted[row - 1], terminal_.shown[row - 1], row, changes);
  }
  // Row by row is the usual best order. When lines moved up or down, the
  // changes stand in columns, and going down each column with line feeds
  // is shorter: both orders are worked out and the shorter one is sent.
  Terminal by_rows = terminal_;
  std::string rows_first = send(wanted, changes, screen, by_rows);
  std::stable_sort(changes.begin(), changes.end(),
                   [](const Change& a, const Change& b) { return a.first < b.first; });
  Terminal by_columns = terminal_;
  std::string columns_first = send(wanted, changes, screen, by_columns);
  if (columns_first.size() < rows_first.size()) {
    terminal_ = by_columns;
    return out + columns_first;
  }
  terminal_ = by_rows;
  return out + rows_first;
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
  terminal_.bright = false;
  return out;
}
