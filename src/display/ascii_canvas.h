#pragma once
// A plotting surface of plain ASCII cells: one step across a cell and three
// down it, shown as ' - . (top, middle, bottom); a cell that a line passes
// through at more than one height shows \ where every line through it falls
// (from its first end to its second), / where every one rises, | where lines
// do both. Drawn onto a Screen, it writes only the cells that something was
// drawn in.

#include <cstdint>
#include <vector>

#include "console/screen.h"

class AsciiCanvas {
 public:
  static constexpr int kStepsAcross = 1;
  static constexpr int kStepsDown = 3;

  AsciiCanvas(int columns, int rows);

  // In steps: x from 0 to width() - 1 rightwards, y from 0 to height() - 1
  // downwards. Points outside are left out.
  int width() const { return columns_ * kStepsAcross; }
  int height() const { return rows_ * kStepsDown; }
  void set(int x, int y);
  void line(int x0, int y0, int x1, int y1);

  // The cells drawn in, with (left, top) the screen cell of step (0, 0).
  void draw(Screen& screen, int left, int top) const;

 private:
  enum Slope : std::uint8_t { kFalls = 8, kRises = 16 };
  void mark(int x, int y, std::uint8_t slope);

  int columns_;
  int rows_;
  // Per cell: bits 0-2 the heights drawn, then the slopes of the lines.
  std::vector<std::uint8_t> cells_;
};
