#pragma once
// A plotting surface of braille dots over a block of screen cells. Each cell
// holds 2 dots across and 4 down, so a canvas of C columns and R rows has
// 2C x 4R dots, counted from 0 at its top left, x to the right and y down.
// Dots are square on a terminal whose cells are twice as tall as wide.
//
// A cell's dots are one braille character, U+2800 plus its dot bits: 0x01,
// 0x02, 0x04, 0x40 for the left column from top to bottom, 0x08, 0x10,
// 0x20, 0x80 for the right. Braille is drawn where the terminal speaks
// UTF-8; elsewhere a drawing uses plain characters instead.
//
//   DotCanvas canvas(41, 21);
//   canvas.line(40, 41, 80, 1);   // in dots; both ends are set
//   canvas.draw(screen, 2, 4);    // its top left cell at column 2, row 4
//
// draw writes only the cells that hold dots: what the caller writes before
// stays in the others, and what it writes after lies on top.

#include <cstdint>
#include <vector>

#include "console/screen.h"

class DotCanvas {
 public:
  static constexpr int kDotsAcross = 2;
  static constexpr int kDotsDown = 4;

  // A canvas of columns x rows cells, all without dots.
  DotCanvas(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // The size in dots.
  int width() const { return columns_ * kDotsAcross; }
  int height() const { return rows_ * kDotsDown; }

  // Sets one dot; a dot outside the canvas is left out.
  void set(int x, int y);
  // Sets the dots of the straight line from (x0, y0) to (x1, y1), both ends
  // included: one dot for each step along the longer direction, the one
  // nearest the true line (Bresenham's). The parts outside the canvas are
  // left out, and cost nothing however far they reach.
  void line(int x0, int y0, int x1, int y1);

  // Writes each cell that holds dots on the screen, in the screen's current
  // brightness, the canvas's top left cell at (left, top) counted from 1.
  // Cells that fall outside the screen are left out; the cursor stays.
  void draw(Screen& screen, int left, int top) const;

 private:
  int columns_;
  int rows_;
  std::vector<std::uint8_t> cells_;  // the dot bits of each cell, row by row
};
