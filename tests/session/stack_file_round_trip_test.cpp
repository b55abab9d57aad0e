// A stack and memory file written by >>name while a macro plays, then read by
// -s at the start of the next run: the sizes and values come back, and the
// calculator works on them (also a macro started by -e in that run).

#include <gtest/gtest.h>

#include <string>

#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

class StackFileRoundTrip : public ::testing::Test {
 protected:
  // Stack of 7 with x = (5, 0.25) and y = 4, register 3 = (1.5, -2).
  void save_from_macro() {
    Session s;
    add_macro(s.table(), "f1", "7;setstacksize;1.5,-2;>3;down;4;5,0.25;>>keep;9;");
    s.type("<f1>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.keys_left(), 0u);
    // Saving shows nothing and the macro went on after it.
    EXPECT_EQ(calc.stack[0], Complex(9, 0));
    EXPECT_EQ(s.line(2), "h or ? for help,  q to quit,    Stack Size=7 Mem Size=100  gen(3)");
  }
  ScratchDir dir;
};

TEST_F(StackFileRoundTrip, TheNextRunStartsWithTheSavedStackAndMemory) {
  save_from_macro();
  Session s({"-skeep"});
  s.type("+");
  EXPECT_FALSE(s.run());
  ASSERT_EQ(calc.stack_size(), 7);
  ASSERT_EQ(calc.memory_size(), 100);
  EXPECT_EQ(calc.memory[3], Complex(1.5, -2));
  // x + y, the values as saved.
  EXPECT_EQ(calc.stack[0], Complex(9, 0.25));
  for (int i = 1; i < 7; ++i) EXPECT_EQ(calc.stack[static_cast<std::size_t>(i)], Complex(0, 0)) << i;
  EXPECT_EQ(s.line(2), "h or ? for help,  q to quit,    Stack Size=7 Mem Size=100  gen(3)");
}

TEST_F(StackFileRoundTrip, AMacroStartedByDashEWorksOnTheLoadedStack) {
  save_from_macro();
  write_bytes("use.mac", "f2 <3;*\n");
  Session s({"-skeep", "-euse.mac"});
  EXPECT_FALSE(s.run());
  // <3 recalls (1.5, -2); times x = (5, 0.25).
  EXPECT_EQ(calc.stack[0], Complex(8, -9.625));
  EXPECT_EQ(calc.stack[1], Complex(4, 0));
}

TEST_F(StackFileRoundTrip, AFileLoadedByAMacroChangesTheSizesUnderIt) {
  save_from_macro();
  // The play goes on after the load, on the loaded stack of 7 entries.
  Session s;
  add_macro(s.table(), "f1", "1;2;3;<<keep;+getstacksize;");
  s.type("<f1>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.stack_size(), 7);
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(9, 0.25));
}

}  // namespace
