// Which screen rows a window of 24 rows shows, and the picture it then gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frame_writer.h"
#include "console/shown_rows.h"
#include "console/window_view.h"
#include "vt_model.h"

namespace {

// Every row but the ones named blank holds text; then the cursor.
Screen screen_with(const std::vector<int>& blank_rows, int cursor_column, int cursor_row) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    bool blank = false;
    for (int b : blank_rows) blank = blank || b == r;
    if (blank) continue;
    s.move_to(1, r);
    s.write("row " + std::to_string(r));
  }
  s.move_to(cursor_column, cursor_row);
  return s;
}

std::vector<int> all_rows_but(int left_out) {
  std::vector<int> rows;
  for (int r = 1; r <= Screen::kRows; ++r)
    if (r != left_out) rows.push_back(r);
  return rows;
}

// A calculator screen at start: row 1 blank, the entry line on row 9, the
// rows below it blank.
Screen calculator_screen() {
  std::vector<int> blank{1};
  for (int r = 9; r <= 25; ++r) blank.push_back(r);
  return screen_with(blank, 1, 9);
}

struct RowCase {
  const char* what;
  Screen screen;
  int window_rows;
  std::vector<int> shown;
};

TEST(ShownRows, TwentyFourRowsLeaveOutOneRowThatIsNotNeeded) {
  const RowCase cases[] = {
      {"calculator: its blank row 1", calculator_screen(), 24, all_rows_but(1)},
      {"help page: its blank row 2, paging prompt on row 25", screen_with({2}, 45, 25), 24, all_rows_but(2)},
      {"the first blank row of several", screen_with({7, 12, 20}, 1, 25), 24, all_rows_but(7)},
      {"the cursor's blank row stays, the next blank one goes", screen_with({1, 2}, 1, 1), 24,
       all_rows_but(2)},
      {"no blank row, cursor at the bottom: the top row goes", screen_with({}, 30, 25), 24, all_rows_but(1)},
      {"no blank row, cursor at the top: the bottom row goes", screen_with({}, 1, 1), 24, all_rows_but(25)},
      {"no blank row, cursor in the middle: the top row of a tie", screen_with({}, 5, 13), 24,
       all_rows_but(1)},
      {"only the cursor's row is blank: the row farthest from it", screen_with({9}, 1, 9), 24,
       all_rows_but(25)},
      {"a blank screen, cursor at the top left", Screen{}, 24, all_rows_but(2)},
      {"25 rows show everything", calculator_screen(), 25, all_rows_but(0)},
      {"a taller window shows the 25 rows too", screen_with({}, 1, 25), 60, all_rows_but(0)},
      {"23 rows are too few", calculator_screen(), 23, {}},
      {"no rows at all", calculator_screen(), 0, {}},
  };
  for (const RowCase& c : cases) EXPECT_EQ(choose_shown_rows(c.screen, c.window_rows), c.shown) << c.what;
}

TEST(ShownRows, BrightBlanksAreBlank) {
  Screen s = screen_with({4}, 1, 25);
  s.move_to(1, 4);
  s.set_bright(true);
  s.write("     ");
  s.set_bright(false);
  s.move_to(1, 25);
  EXPECT_EQ(choose_shown_rows(s, 24), all_rows_but(4));
}

TEST(WindowView, TheChosenRowsStackFromTheTopWithTheCursorOnItsRow) {
  Screen s = screen_with({2}, 45, 25);
  s.move_to(1, 3);
  s.set_bright(true);
  s.write("BR");
  s.set_bright(false);
  s.move_to(45, 25);
  Screen view = window_view(s, all_rows_but(2));
  EXPECT_EQ(view.line(1), "row 1");
  EXPECT_EQ(view.line(2), "BRw 3");
  EXPECT_TRUE(view.cell(1, 2).bright);
  EXPECT_FALSE(view.cell(3, 2).bright);
  EXPECT_EQ(view.line(24), "row 25");
  EXPECT_EQ(view.line(25), "");
  EXPECT_EQ(view.column(), 45);
  EXPECT_EQ(view.row(), 24);
  EXPECT_FALSE(view.bright());
  EXPECT_EQ(view.scroll_count(), 0);
}

// Through the frame writer, a window of 24 rows gets exactly the chosen rows
// and nothing is ever sent to a 25th row.
TEST(WindowView, FramesOfTheViewNeverReachRow25) {
  Screen s = calculator_screen();
  FrameWriter writer;
  VtModel vt(80, 25);
  for (int step = 0; step < 20; ++step) {
    s.move_to(1, 9);
    s.write(std::to_string(step * 7));
    std::vector<int> rows = choose_shown_rows(s, 24);
    vt.apply(writer.frame(window_view(s, rows)));
    ASSERT_TRUE(vt.errors.empty()) << vt.errors.front();
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(vt.line(r), s.line(rows[static_cast<std::size_t>(r - 1)])) << r;
    EXPECT_EQ(vt.line(25), "");
    EXPECT_EQ(vt.row(), 8);
    EXPECT_EQ(vt.column(), s.column());
  }
  // A 25th row written with text: still not reached, the top blank row goes.
  s.move_to(1, 25);
  s.write("Recording key=@a");
  vt.apply(writer.frame(window_view(s, choose_shown_rows(s, 24))));
  EXPECT_EQ(vt.line(24), "Recording key=@a");
  EXPECT_EQ(vt.line(25), "");
}

}  // namespace
