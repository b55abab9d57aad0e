// The memory view through the real command loop: which registers are listed,
// two to a line or one to a line, column 40, and scrolling.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/calc_state.h"
#include "session.h"

namespace {

// The row text of a pair: the first from column 1, the second from column 40.
std::string pair_row(const std::string& first, const std::string& second) {
  // The first text must be at most 39 characters; padding it to 39 puts the second at column 40.
  return first + std::string(39 - first.size(), ' ') + second;
}

struct LayoutCase {
  const char* name;
  const char* keys;
  std::vector<std::string> rows_from_3;  // rows 3 on, up to "STACK:"
};

// Lets gtest print a case by its name when it fails.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) { return os << c.name; }

class MemoryLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MemoryLayout, ListsTheNonZeroRegisters) {
  const LayoutCase& c = GetParam();
  Session s;
  s.type(c.keys);
  s.run();
  // Row 3 is MEMORY: when the view is shown, since no macros exist.
  int row = 3;
  for (const std::string& expected : c.rows_from_3) {
    EXPECT_EQ(s.line(row), expected) << c.name << ", row " << row;
    ++row;
  }
  // The row after the listed ones must be STACK:, which also proves no extra register was listed.
  EXPECT_EQ(s.line(row), "STACK:") << c.name;
}

// In the default polar view registers go two to a row and a third starts a new row; a register of
// 0,0 is not listed, and 1e-101 is left out while 1e-99 and 1e-100 are shown. memb puts the polar
// form at column 40, one register to a row, unless the cartesian text already passes it. With
// real, register 1 holding 0,2 is still listed though it shows 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MemoryLayout,
    ::testing::Values(
        LayoutCase{"none listed", "0,0<enter>>3<enter>", {"MEMORY:"}},
        LayoutCase{"registers 0 and 1",
                   "1,1<enter>>0<enter>-2<enter>>1<enter>",
                   {"MEMORY:", pair_row("0: 1.414 @ 45 degrees", "1: 2 @ 180 degrees")}},
        LayoutCase{
            "registers 0, 5 and 7",
            "3,4<enter>>0<enter>>5<enter>0,-1<enter>>7<enter>",
            {"MEMORY:", pair_row("0: 5 @ 53.13 degrees", "5: 5 @ 53.13 degrees"), "7: 1 @ -90 degrees"}},
        LayoutCase{"cartesian",
                   "3,4<enter>>2<enter>>10<enter>>99<enter>memc<enter>",
                   {"MEMORY:", pair_row("2: (3, 4)", "10: (3, 4)"), "99: (3, 4)"}},
        LayoutCase{"both, aligned at column 40",
                   "3,4<enter>>0<enter>>12<enter>memb<enter>",
                   {"MEMORY:", pair_row("0: (3, 4) = ", "5 @ 53.13 degrees"),
                    pair_row("12: (3, 4) = ", "5 @ 53.13 degrees")}},
        LayoutCase{"both, a long cartesian text runs on",
                   "13<enter>setprecision<enter>0.12345678901234,-0.12345678901234<enter>>4<enter>"
                   "1<enter>>5<enter>memb<enter>",
                   {"MEMORY:", "4: (0.1234567890123, -0.1234567890123) = 0.1745942653883 @ -45 degrees",
                    pair_row("5: (1, 0) = ", "1 @ 0 degrees")}},
        LayoutCase{"real only, polar mode",
                   "1.5,9<enter>>0<enter>0,2<enter>>1<enter>-4<enter>>2<enter>real<enter>",
                   {"MEMORY:", pair_row("0: 1.5", "1: 0"), "2: -4"}},
        LayoutCase{"real only, cartesian mode",
                   "1.5,9<enter>>0<enter>-4<enter>>2<enter>memc<enter>real<enter>",
                   {"MEMORY:", pair_row("0: 1.5", "2: -4")}},
        LayoutCase{"real only, both mode",
                   "1.5,9<enter>>0<enter>-4<enter>>2<enter>memb<enter>real<enter>",
                   {"MEMORY:", "0: 1.5", "2: -4"}},
        LayoutCase{"hidden", "1,1<enter>>0<enter>memh<enter>", {}},
        LayoutCase{"shown again after hidden",
                   "1,1<enter>>0<enter>memh<enter>memc<enter>",
                   {"MEMORY:", "0: (1, 1)"}},
        LayoutCase{"tiny registers",
                   "1e-101<enter>>0<enter>0,1e-99<enter>>1<enter>-1e-100<enter>>2<enter>",
                   {"MEMORY:", pair_row("1: 1e-99 @ 90 degrees", "2: 1e-100 @ 180 degrees")}}));

// "0: (0.1234567890123, -10.1234567890123)" fills columns 1 to 39, so the
// cursor stands on column 40 itself and is not moved.
TEST(MemoryView, ASecondRegisterAfterAFirstReachingColumn40FollowsDirectly) {
  Session s;
  s.type(
      "13<enter>setprecision<enter>0.12345678901234,-10.12345678901234<enter>>0<enter>>1<enter>"
      "memc<enter>");
  s.run();
  // Both registers share row 4, under MEMORY:, and STACK: follows at once.
  EXPECT_EQ(s.line(4), "0: (0.1234567890123, -10.1234567890123)1: (0.1234567890123, -10.1234567890123)");
  EXPECT_EQ(s.line(5), "STACK:");
}

TEST(MemoryView, ManyRegistersScrollTheScreenUpAndKeepTheStackAboveTheEntryLine) {
  Session s;
  std::string keys = "1<enter>";
  for (int i = 0; i < 60; ++i) keys += ">" + std::to_string(i) + "<enter>";
  s.type(keys);
  s.run();
  // Three top rows, 30 pair rows for registers 0 to 59, STACK:, four entries and the entry line
  // make the 39.
  EXPECT_GT(s.screen().scroll_count(), 0);
  EXPECT_EQ(s.screen().row(), 25);
  EXPECT_EQ(s.line(24), "(1, 0) = 1 @ 0 degrees");
  EXPECT_EQ(s.line(21), "(0, 0) = 0 @ 0 degrees");
  EXPECT_EQ(s.line(20), "STACK:");
  // Pairs start at row 4, so registers 58 and 59 fill row 33, which is row 19 after 14 rows
  // scrolled; row 1 is drawn row 15, registers 22 and 23.
  EXPECT_EQ(s.line(19), pair_row("58: 1 @ 0 degrees", "59: 1 @ 0 degrees"));
  // 39 rows were drawn: the top 14 scrolled away.
  EXPECT_EQ(s.line(1), pair_row("22: 1 @ 0 degrees", "23: 1 @ 0 degrees"));
}

TEST(MemoryView, RegistersThatAreNotNumbersStayVisible) {
  Session s;
  // The registers are set between run and run_loop, so the screen drawn after memb lists them.
  s.run();
  calc.memory.set(3, {std::numeric_limits<double>::quiet_NaN(), 0});
  calc.memory.set(4, {0, -std::numeric_limits<double>::infinity()});
  s.type("memb<enter>");
  s.run_loop();
  // A NaN register and one with an infinite part are listed; 0-inf i has magnitude inf at -90
  // degrees.
  EXPECT_EQ(s.line(4), pair_row("3: (nan, 0) = ", "nan @ nan degrees"));
  EXPECT_EQ(s.line(5), pair_row("4: (0, -inf) = ", "inf @ -90 degrees"));
}

}  // namespace
