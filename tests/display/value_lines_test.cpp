// One stack line and one memory register written at the cursor.

#include "display/value_lines.h"

#include <gtest/gtest.h>

#include <memory>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"

namespace {

class ValueLines : public ::testing::Test {
 protected:
  // The state is reset and the arrays are allocated before each test, and freed in TearDown. The
  // last test relies on registers 20 and -1 lying outside the memory they give.
  void SetUp() override {
    reset_calc_state();
    allocate_arrays(10, 20);
    use_keyboard(std::make_unique<ScriptKeyboard>());
  }
  void TearDown() override { free_arrays(); }
};

// For 3+4i, the magnitude is 5 and the angle is atan2(4, 3) = 53.13 degrees. The text starts at
// the cursor's column 5, which is why the line begins with four blanks.
TEST_F(ValueLines, StackEntryEndsItsLine) {
  screen().move_to(5, 3);
  show_stack_entry({3, 4}, calc.settings());
  EXPECT_EQ(screen().line(3), "    (3, 4) = 5 @ 53.13 degrees");
  EXPECT_EQ(screen().row(), 4);
  EXPECT_EQ(screen().column(), 1);
}

// Mode is cast to MemDisplayMode, and end_column is the cursor's column after the write. For
// example, "(-2, -2)" started at column 1 leaves the cursor at 9.
struct MemoryCase {
  int mode;
  bool show_complex;
  const char* text;  // as the row reads, trailing blanks trimmed
  int end_column;
};

class OneMemory : public ValueLines, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(OneMemory, WritesTheFormOfTheModeWithoutEndingTheLine) {
  const MemoryCase& c = GetParam();
  // -2-2i has magnitude sqrt(8) = 2.828 and angle -135 degrees.
  calc.memory.set(7, {-2, -2});
  calc.mem_display_mode = static_cast<MemDisplayMode>(c.mode);
  calc.show_complex = c.show_complex;
  screen().move_to(1, 2);
  show_one_memory(7, calc.values(), calc.settings());
  EXPECT_EQ(screen().line(2), c.text);
  EXPECT_EQ(screen().row(), 2);
  EXPECT_EQ(screen().column(), c.end_column);
}

// In mode 2, the polar text starts at column 40 and runs 20 characters, ending at 60. When
// show_complex is off, every valid mode writes only the real part. Modes 3 and -1 both fall
// outside the valid modes.
INSTANTIATE_TEST_SUITE_P(
    Modes, OneMemory,
    ::testing::Values(MemoryCase{0, 1, "2.828 @ -135 degrees", 21}, MemoryCase{1, 1, "(-2, -2)", 9},
                      MemoryCase{2, 1, "(-2, -2) =                             2.828 @ -135 degrees", 60},
                      MemoryCase{0, 0, "-2", 3}, MemoryCase{1, 0, "-2", 3}, MemoryCase{2, 0, "-2", 3},
                      MemoryCase{3, 1, " bad mem_display_mode in show_one_memory()", 44},
                      MemoryCase{-1, 1, " bad mem_display_mode in show_one_memory()", 44}));

struct AlignCase {
  int start_column;
  int polar_column;
};

class BothForms : public ValueLines, public ::testing::WithParamInterface<AlignCase> {};

// "(1, 1) = " is nine characters: started at column 31 it ends exactly at 40.
TEST_P(BothForms, PolarFormStartsAtColumn40UnlessTheCartesianTextReachesIt) {
  const AlignCase& c = GetParam();
  calc.memory.set(0, {1, 1});
  calc.mem_display_mode = MemDisplayMode::kBoth;
  screen().move_to(c.start_column, 6);
  show_one_memory(0, calc.values(), calc.settings());
  const std::string row = screen().line(6);
  // Columns count from 1 while string indexes count from 0. Started at 32, the Cartesian text ends
  // past 40 and pushes the polar form to 41; started at 45, the polar form follows it directly at
  // 54.
  EXPECT_EQ(row.find("1.414 @ 45 degrees"), static_cast<std::size_t>(c.polar_column - 1)) << row;
  EXPECT_EQ(row.substr(static_cast<std::size_t>(c.start_column - 1), 9), "(1, 1) = ");
}

INSTANTIATE_TEST_SUITE_P(Columns, BothForms,
                         ::testing::Values(AlignCase{1, 40}, AlignCase{30, 40}, AlignCase{31, 40},
                                           AlignCase{32, 41}, AlignCase{45, 54}));

// Neither register is in range, so neither call writes anything and the screen stays empty.
TEST_F(ValueLines, RegisterOutsideTheMemoryWritesNothing) {
  screen().move_to(1, 1);
  show_one_memory(20, calc.values(), calc.settings());
  show_one_memory(-1, calc.values(), calc.settings());
  EXPECT_EQ(screen().text(), "");
}

}  // namespace
