#include "console/cursor_moves.h"

#include <string>

namespace {

// "\x1b[nX", the count left out when it is 1.
std::string csi(int count, char final_byte) {
  std::string s = "\x1b[";
  if (count != 1) s += std::to_string(count);
  return s += final_byte;
}

const std::string& shorter(const std::string& a, const std::string& b) { return b.size() < a.size() ? b : a; }

// Line feeds move straight down (no output translation in raw mode); they
// are never sent from the last row, as they are only used to go down.
std::string vertical(int from_row, int to_row) {
  const int rows = to_row - from_row;
  if (rows == 0) return "";
  if (rows < 0) return csi(-rows, 'A');
  return shorter(std::string(static_cast<std::size_t>(rows), '\n'), csi(rows, 'B'));
}

// Sends the cells from_column .. to_column - 1 again, if they allow it.
bool resend(std::string_view row, int from_column, int to_column, std::string& out) {
  if (row.size() < static_cast<std::size_t>(to_column - 1)) return false;
  std::string_view cells = row.substr(static_cast<std::size_t>(from_column - 1),
                                      static_cast<std::size_t>(to_column - from_column));
  if (cells.find('\0') != std::string_view::npos) return false;
  out = cells;
  return true;
}

std::string rightward(std::string_view row, int from_column, int to_column) {
  std::string move = csi(to_column - from_column, 'C');
  std::string again;
  if (resend(row, from_column, to_column, again)) return shorter(move, again);
  return move;
}

std::string horizontal(std::string_view row, int from_column, int to_column) {
  if (to_column == from_column) return "";
  if (to_column > from_column) return rightward(row, from_column, to_column);
  std::string best = shorter(csi(from_column - to_column, 'D'),
                             std::string(static_cast<std::size_t>(from_column - to_column), '\b'));
  std::string via_return = "\r";
  if (to_column > 1) via_return += rightward(row, 1, to_column);
  return shorter(best, via_return);
}

}  // namespace

std::string absolute_move(int column, int row) {
  if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string shortest_move(const CursorMove& m) {
  if (m.from_column == m.to_column && m.from_row == m.to_row) return "";
  std::string relative =
      vertical(m.from_row, m.to_row) + horizontal(m.target_row, m.from_column, m.to_column);
  std::string absolute = absolute_move(m.to_column, m.to_row);
  return relative.size() < absolute.size() ? relative : absolute;
}
