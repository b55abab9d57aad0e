// The braille canvas: which bit each dot is, which dots a line sets, and
// what it writes on a screen.

#include "display/dot_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

namespace {

using Dot = std::pair<int, int>;

// The dots a screen shows in the block of a canvas placed at (left, top),
// read back from the braille characters, dot bits as Unicode numbers them.
std::set<Dot> dots_on(const Screen& screen, const DotCanvas& canvas, int left, int top) {
  static constexpr unsigned kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  std::set<Dot> dots;
  for (int row = 0; row < canvas.rows(); ++row)
    for (int column = 0; column < canvas.columns(); ++column) {
      const char32_t ch = screen.cell(left + column, top + row).ch;
      if (ch < 0x2800 || ch > 0x28FF) continue;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
          if ((ch - 0x2800) & kBits[y][x]) dots.insert({2 * column + x, 4 * row + y});
    }
  return dots;
}

// Each of the eight dots of a cell is its own bit, left column first from
// the top, in any cell of the canvas.
TEST(DotCanvas, EachDotIsItsBrailleBit) {
  struct Case {
    int x, y;
    char32_t ch;
  };
  const Case cases[] = {{0, 0, U'\u2801'}, {0, 1, U'\u2802'}, {0, 2, U'\u2804'}, {0, 3, U'\u2840'},
                        {1, 0, U'\u2808'}, {1, 1, U'\u2810'}, {1, 2, U'\u2820'}, {1, 3, U'\u2880'}};
  for (const Case& c : cases) {
    for (auto [column, row] : {std::pair{0, 0}, {3, 2}}) {
      DotCanvas canvas(4, 3);
      canvas.set(2 * column + c.x, 4 * row + c.y);
      Screen screen;
      canvas.draw(screen, 5, 7);
      EXPECT_EQ(screen.cell(5 + column, 7 + row).ch, c.ch) << c.x << "," << c.y;
      int written = 0;
      for (int r = 1; r <= Screen::kRows; ++r)
        for (int col = 1; col <= Screen::kColumns; ++col) written += screen.cell(col, r).ch != U' ';
      EXPECT_EQ(written, 1) << "one dot, one cell";
    }
  }
}

TEST(DotCanvas, DotsOfACellCombine) {
  DotCanvas canvas(1, 1);
  for (int y = 0; y < 4; ++y) canvas.set(0, y);
  Screen screen;
  canvas.draw(screen, 1, 1);
  EXPECT_EQ(screen.cell(1, 1).ch, U'\u2847');
  for (int y = 0; y < 4; ++y) canvas.set(1, y);
  canvas.draw(screen, 1, 1);
  EXPECT_EQ(screen.cell(1, 1).ch, U'\u28FF');
}

// A line sets both ends and one dot for each step along its longer
// direction, each as near the true line as a dot can be, whichever way it
// is drawn.
TEST(DotCanvas, ALineSetsTheDotsNearestToIt) {
  const int lines[][4] = {{0, 0, 19, 0},  {0, 0, 0, 19}, {0, 0, 19, 19}, {2, 17, 19, 3},
                          {19, 5, 0, 11}, {5, 0, 8, 19}, {7, 7, 7, 7},   {0, 19, 3, 0}};
  for (const auto& l : lines) {
    for (bool reversed : {false, true}) {
      const int x0 = reversed ? l[2] : l[0], y0 = reversed ? l[3] : l[1];
      const int x1 = reversed ? l[0] : l[2], y1 = reversed ? l[1] : l[3];
      DotCanvas canvas(10, 5);
      canvas.line(x0, y0, x1, y1);
      Screen screen;
      canvas.draw(screen, 1, 1);
      const std::set<Dot> dots = dots_on(screen, canvas, 1, 1);
      const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
      const std::string what = std::to_string(x0) + "," + std::to_string(y0) + " to " + std::to_string(x1) +
                               "," + std::to_string(y1);
      EXPECT_EQ(dots.size(), static_cast<std::size_t>(steps + 1)) << what;
      EXPECT_TRUE(dots.count({x0, y0}) && dots.count({x1, y1})) << what;
      const bool across = std::abs(x1 - x0) >= std::abs(y1 - y0);
      for (auto [x, y] : dots) {
        // The distance along the shorter direction from the true line.
        const double t =
            steps == 0 ? 0 : static_cast<double>(across ? x - x0 : y - y0) / (across ? x1 - x0 : y1 - y0);
        const double off = across ? y - (y0 + t * (y1 - y0)) : x - (x0 + t * (x1 - x0));
        EXPECT_LE(std::fabs(off), 0.5 + 1e-9) << what << " at " << x << "," << y;
      }
    }
  }
}

// Dots outside the canvas are left out, however far the line runs, and
// the parts outside take no time.
TEST(DotCanvas, WhatLiesOutsideIsLeftOut) {
  DotCanvas canvas(3, 2);  // 6 x 8 dots
  canvas.set(-1, 0);
  canvas.set(6, 0);
  canvas.set(0, 8);
  canvas.line(-1000000000, 3, 1000000000, 3);
  canvas.line(-5, -5, -1, 100);
  canvas.line(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
              std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
  Screen screen;
  canvas.draw(screen, 1, 1);
  std::set<Dot> expected;
  for (int x = 0; x < 6; ++x) expected.insert({x, 3});
  for (int x = 0; x < 6; ++x) expected.insert({x, x});
  EXPECT_EQ(dots_on(screen, canvas, 1, 1), expected);
}

// Only cells with dots are written: text under the canvas stays in the
// others, the cursor stays, and cells past the screen's edge are left out
// without scrolling it.
TEST(DotCanvas, DrawWritesOnlyCellsWithDots) {
  Screen screen;
  screen.move_to(1, 24);
  screen.write("keep  this");
  screen.move_to(3, 2);
  DotCanvas canvas(6, 2);
  canvas.line(0, 0, 11, 0);  // the top row of dots in the first row of cells
  canvas.set(2, 7);          // one dot in the second row, third cell
  canvas.draw(screen, 1, 24);
  EXPECT_EQ(screen.line(24), "\u2809\u2809\u2809\u2809\u2809\u2809this");
  EXPECT_EQ(screen.line(25), " \u2840");
  canvas.draw(screen, 78, 25);  // mostly off the screen
  EXPECT_EQ(screen.cell(80, 25).ch, U'\u2809');
  EXPECT_EQ(screen.column(), 3);
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.scroll_count(), 0);
}

}  // namespace
