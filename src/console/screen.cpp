#include "console/screen.h"

#include <algorithm>

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& r : cells_) r.fill(Cell{});
  column_ = 1;
  row_ = 1;
}

void Screen::move_to(int column, int row) {
  column_ = std::clamp(column, 1, kColumns);
  row_ = std::clamp(row, 1, kRows);
}

void Screen::clear_to_end_of_line() {
  auto& r = cells_[row_ - 1];
  std::fill(r.begin() + (column_ - 1), r.end(), Cell{});
}

void Screen::scroll_up() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(Cell{});
  ++scrolls_;
}

void Screen::new_line() {
  column_ = 1;
  if (row_ == kRows)
    scroll_up();
  else
    ++row_;
}

void Screen::put(char c) {
  if (c == '\n') {
    new_line();
    return;
  }
  if (c == '\r') {
    column_ = 1;
    return;
  }
  cells_[row_ - 1][column_ - 1] = Cell{c, bright_};
  if (column_ == kColumns)
    new_line();
  else
    ++column_;
}

void Screen::write(std::string_view text) {
  for (char c : text) put(c);
}

const Screen::Cell& Screen::cell(int column, int row) const {
  return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(column, 1, kColumns) - 1];
}

std::string Screen::line(int row) const {
  std::string s;
  for (const Cell& c : cells_[std::clamp(row, 1, kRows) - 1]) s += c.ch;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string Screen::text() const {
  std::string all;
  int last = 0;
  for (int r = 1; r <= kRows; ++r)
    if (!line(r).empty()) last = r;
  for (int r = 1; r <= last; ++r) {
    all += line(r);
    if (r < last) all += '\n';
  }
  return all;
}
