/*
 * Plots steps onto a grid of ASCII cells, one step across and three down each. `mark` ORs a height
 * bit and a slope bit into the cell that holds a step. `line` walks the longer direction and marks
 * each rounded point with the line's slope. `draw` turns each non-zero cell into one character
 * through `cell_char`.
 */
#include "display/ascii_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The low three bits of a cell, one per height drawn: 1 top, 2 middle, 4 bottom.
constexpr std::uint8_t kHeights = 7;

char cell_char(std::uint8_t cell) {
  switch (cell & kHeights) {
    case 0: return ' ';
    case 1: return '\'';
    case 2: return '-';
    case 4: return '.';
    default: break;
  }
  // With two or more heights drawn, bits 8 and 16 are the slopes of the lines that crossed; both
  // set, or neither (points set alone), shows '|'.
  const std::uint8_t slopes = cell & ~kHeights;
  if (slopes == 8) return '\\';
  if (slopes == 16) return '/';
  return '|';
}

}  // namespace

AsciiCanvas::AsciiCanvas(int columns, int rows)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_ * rows_), 0) {}

void AsciiCanvas::mark(int x, int y, std::uint8_t slope) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // For example, y = 7 falls in row 2 (7 / 3), and its height bit is 1 << 1 = 2, the middle.
  std::uint8_t& cell = cells_[static_cast<std::size_t>((y / kStepsDown) * columns_ + x / kStepsAcross)];
  cell |= static_cast<std::uint8_t>(1 << (y % kStepsDown)) | slope;
}

void AsciiCanvas::set(int x, int y) { mark(x, y, 0); }

// Every step between the ends, along the longer of the two directions.
void AsciiCanvas::line(int x0, int y0, int x1, int y1) {
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // Within one column the line runs from its first end to its second, as a
  // curve along the axis does.
  const std::uint8_t slope = y1 > y0 ? kFalls : y1 < y0 ? kRises : 0;
  const int steps = std::max(x1 - x0, std::abs(y1 - y0));
  if (steps == 0) {
    mark(x0, y0, 0);
    return;
  }
  for (int k = 0; k <= steps; ++k) {
    // For example, from (0, 0) to (2, 5) there are 5 steps; k = 1 gives x = lround(0.4) = 0 and y
    // = 1.
    const int x = x0 + static_cast<int>(std::lround(static_cast<double>(k) * (x1 - x0) / steps));
    const int y = y0 + static_cast<int>(std::lround(static_cast<double>(k) * (y1 - y0) / steps));
    mark(x, y, slope);
  }
}

void AsciiCanvas::draw(Screen& screen, int left, int top) const {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const std::uint8_t cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
      if (cell == 0) continue;
      screen.move_to(left + column, top + row);
      screen.put(cell_char(cell));
    }
}
