// The ASCII plotting surface: three heights in a cell, a slope character
// where a line passes a cell at more than one height, and only the cells
// drawn in are written.

#include "display/ascii_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Line {
  int x0, y0, x1, y1;
};

struct CanvasCase {
  const char* what;
  std::vector<Line> lines;
  std::vector<std::string> rows;  // the canvas's 6x2 cells
};

std::vector<std::string> drawn(const std::vector<Line>& lines) {
  AsciiCanvas canvas(6, 2);
  for (const Line& l : lines) {
    if (l.x0 == l.x1 && l.y0 == l.y1)
      canvas.set(l.x0, l.y0);
    else
      canvas.line(l.x0, l.y0, l.x1, l.y1);
  }
  Screen screen;
  for (int row = 1; row <= 2; ++row) {
    screen.move_to(1, row);
    screen.write("######");
  }
  canvas.draw(screen, 1, 1);
  return {screen.line(1), screen.line(2)};
}

TEST(AsciiCanvas, DrawsHeightsAndSlopes) {
  const CanvasCase cases[] = {
      {"the three heights of a cell", {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}}, {"'-.###", "######"}},
      {"a flat line", {{0, 4, 5, 4}}, {"######", "------"}},
      {"a gentle fall, a height a column", {{0, 0, 5, 5}}, {"'-.###", "###'-."}},
      {"a steep fall", {{0, 0, 1, 5}}, {"\\#####", "#\\####"}},
      {"a steep rise", {{0, 5, 1, 0}}, {"#/####", "/#####"}},
      {"falling within a column", {{3, 1, 3, 4}}, {"###\\##", "###\\##"}},
      {"down and up again", {{0, 0, 0, 2}, {0, 2, 1, 0}}, {"|/####", "######"}},
      {"points outside are left out", {{-1, 0, -1, 0}, {6, 0, 6, 0}, {0, 6, 0, 6}}, {"######", "######"}},
  };
  for (const CanvasCase& c : cases) EXPECT_EQ(drawn(c.lines), c.rows) << c.what;
}

TEST(AsciiCanvas, StepsAreThreeDownACellAndOneAcross) {
  const AsciiCanvas canvas(70, 9);
  EXPECT_EQ(canvas.width(), 70);
  EXPECT_EQ(canvas.height(), 27);
}

}  // namespace
