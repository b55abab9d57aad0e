// Stack, memory-register and setting commands through the real command loop.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calc_state.h"
#include "session.h"

namespace {

// Runs keys from the start state and gives the stack from x upwards.
std::vector<Complex> stack_after(const std::string& keys, std::vector<std::string> options = {}) {
  // Session runs against the shared calc state, so the stack is read from calc after run rather
  // than from the Session.
  Session s(std::move(options));
  s.type(keys);
  s.run();
  return calc.stack;
}

// One table row: the keys typed from a fresh session and the stack they should leave.
struct StackCase {
  const char* name;
  const char* keys;
  std::vector<Complex> expected;  // from x upwards; the rest of the stack is zero
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class StackCommands : public ::testing::TestWithParam<StackCase> {};

// Compares all entries, padding the expected list with zeros so a shorter list also checks that
// nothing else was pushed; the 1e-12 tolerance absorbs rounding in the pi-based conversions.
TEST_P(StackCommands, LeaveTheStackAsExpected) {
  const StackCase& c = GetParam();
  std::vector<Complex> st = stack_after(c.keys);
  // A fresh session has ten stack entries, the size that getstacksize reports below.
  ASSERT_EQ(st.size(), 10u);
  for (std::size_t i = 0; i < st.size(); ++i) {
    Complex want = i < c.expected.size() ? c.expected[i] : Complex{};
    EXPECT_NEAR(st[i].real(), want.real(), 1e-12) << "entry " << i;
    EXPECT_NEAR(st[i].imag(), want.imag(), 1e-12) << "entry " << i;
  }
}

// Degrees-to-radians factor for the dr row: 180 degrees becomes kPi and 90 becomes kPi/2.
const double kDeg = kPi / 180;

// Worked rows: setprecision_consumes_x enters 9 and 25, the 25 is clamped to 13 and consumed, and
// getprecision pushes 13 above 9; in store_with_blank_and_trailing_text the final recall gives 8,
// stored by the second store despite the trailing abc; store_out_of_range refuses indices 100, -1,
// empty and a, so only 7 remains; store_99 shows 99 is the last valid index with 100 memories.
INSTANTIATE_TEST_SUITE_P(
    Table, StackCommands,
    ::testing::Values(
        StackCase{"up", "5<enter>up<enter>", {5, 5}}, StackCase{"down", "1<enter>2<enter>down<enter>", {1}},
        StackCase{"xy", "1<enter>2<enter>xy<enter>", {1, 2}},
        StackCase{"xy_twice", "1<enter>2<enter>3<enter>xy<enter>xy<enter>", {3, 2, 1}},
        StackCase{"swap", "1,2<enter>swap<enter>", {{2, 1}}},
        StackCase{"SWAP_any_case", "1,2<enter>SWAP<enter>", {{2, 1}}},
        StackCase{"swap_with_blank_is_no_command", "1,2<enter>swap <enter>", {{1, 2}}},
        StackCase{"swap_twice", "1,2<enter>swap<enter>swap<enter>", {{1, 2}}},
        StackCase{"cs", "1,-2<enter>cs<enter>", {{-1, 2}}},
        StackCase{"conj", "1,-2<enter>conj<enter>", {{1, 2}}}, StackCase{"re", "3,4<enter>re<enter>", {3}},
        StackCase{"im", "3,4<enter>im<enter>", {4}}, StackCase{"abs", "3,4<enter>abs<enter>", {5}},
        StackCase{"arg_of_zero", "0<enter>arg<enter>", {0}},
        StackCase{"arg_of_minus_one", "-1<enter>arg<enter>", {kPi}},
        StackCase{"arg_of_minus_one_conjugated", "-1<enter>conj<enter>arg<enter>", {kPi}},
        StackCase{"argd_of_minus_one_minus_zero_i", "-1,-0<enter>argd<enter>", {180}},
        StackCase{"argd_of_i", "0,1<enter>argd<enter>", {90}},
        StackCase{"argp_of_minus_one", "-1<enter>argp<enter>", {1}},
        StackCase{"dr", "180,90<enter>dr<enter>", {{180 * kDeg, 90 * kDeg}}},
        StackCase{"rd", "1,2<enter>rd<enter>", {{180 / kPi, 360 / kPi}}}, StackCase{"pi", "pi<enter>", {kPi}},
        StackCase{"i_and_j", "i<enter>J<enter>", {{0, 1}, {0, 1}}},
        StackCase{"i_then_immediate_key_pushes_i_first", "2<enter>i}", {{0, 1}, 2}},
        StackCase{"clearstack", "1<enter>2<enter>clearstack<enter>", {}},
        StackCase{"unknown_word", "1<enter>frobnicate<enter>", {1}},
        StackCase{"getprecision", "getprecision<enter>", {3}},
        StackCase{"getstacksize", "getstacksize<enter>", {10}},
        StackCase{"getmemorysize", "getmemorysize<enter>", {100}},
        StackCase{"getstackdisplaysize", "getstackdisplaysize<enter>", {4}},
        StackCase{
            "setprecision_consumes_x", "9<enter>25<enter>setprecision<enter>getprecision<enter>", {13, 9}},
        StackCase{"store_and_recall", "7<enter>>3<enter>down<enter><3<enter>", {7}},
        StackCase{"store_with_blank_and_trailing_text",
                  "7<enter>> 5<enter>8<enter>>5abc<enter><5<enter>",
                  {8, 8, 7}},
        StackCase{"store_out_of_range", "7<enter>>100<enter>>-1<enter>><enter>>a<enter><100<enter>", {7}},
        StackCase{"store_99", "7<enter>>99<enter>0<enter><99<enter>", {7, 0, 7}},
        StackCase{"lone_recall_does_nothing", "7<enter><<enter><<<enter>", {7}},
        StackCase{"clearall", "7<enter>>1<enter>clearall<enter><1<enter>", {}}));

// Ten entries fill the ten-entry stack, so pushing 0 drops the 10 from the top and leaves 0, 1,
// ..., 9.
TEST(Commands, PushOnAFullStackLosesTheTopEntry) {
  Session s;
  for (int v = 10; v >= 1; --v) s.type(std::to_string(v) + "<enter>");
  s.type("0<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(0, 0));
  EXPECT_EQ(calc.stack[1], Complex(1, 0));
  EXPECT_EQ(calc.stack[9], Complex(9, 0));
}

// Stack before the command is 3, 5, 7; the 3 is the new size and is consumed, leaving 5, 7 and a
// zeroed third entry.
TEST(Commands, SetStackSizeKeepsTheLowEntriesAndConsumesX) {
  Session s;
  s.type("7<enter>5<enter>3<enter>setstacksize<enter>");
  s.run();
  ASSERT_EQ(calc.stack_size(), 3);
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_EQ(calc.stack[1], Complex(7, 0));
  EXPECT_EQ(calc.stack[2], Complex(0, 0));
}

// Pushing 6 drops the 10, so the stack is 6, 1, ..., 9; the stack is cut to six entries before x
// is consumed, giving 1..5 and a zero; then 10 grows it with zeros and is consumed the same way.
TEST(Commands, ShrinkingAndGrowingTheStackZeroesTheNewEntries) {
  Session s;
  for (int v = 10; v >= 1; --v) s.type(std::to_string(v) + "<enter>");
  s.type("6<enter>setstacksize<enter>10<enter>setstacksize<enter>");
  s.run();
  ASSERT_EQ(calc.stack_size(), 10);
  // After 6 setstacksize: 1..5 kept below the consumed x; 10 setstacksize consumes 10.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(calc.stack[i], Complex(i + 1, 0)) << i;
  for (int i = 5; i < 10; ++i) EXPECT_EQ(calc.stack[i], Complex(0, 0)) << i;
}

// stack_size is the size expected after setstacksize; x_consumed says whether the size value left
// the stack so that 42 is back in x.
struct SizeCase {
  const char* value;
  int stack_size;
  int memory_size;
  bool x_consumed;
};

// Values below 1 are refused and stay in x; 4096 and 1e9 are consumed but leave the size at 10;
// 4095 is accepted.
TEST(Commands, SizeCommandsRefuseZeroNegativeAndTooLarge) {
  const SizeCase cases[] = {
      {"0", 10, 100, false},   {"-2", 10, 100, false}, {"0.9", 10, 100, false},
      {"4096", 10, 100, true}, {"1e9", 10, 100, true}, {"4095", 4095, 100, true},
  };
  for (const SizeCase& c : cases) {
    Session s;
    s.type(std::string("42<enter>") + c.value + "<enter>setstacksize<enter>");
    s.run();
    EXPECT_EQ(calc.stack_size(), c.stack_size) << c.value;
    EXPECT_EQ(calc.stack[0].real() == 42, c.x_consumed) << c.value;

    Session m;
    m.type(std::string("42<enter>") + c.value + "<enter>setmemorysize<enter>");
    m.run();
    // setmemorysize follows the same rules, so only the 4095 row changes the memory size from 100.
    EXPECT_EQ(calc.memory_size(), c.stack_size == 4095 ? 4095 : 100) << c.value;
    EXPECT_EQ(calc.stack[0].real() == 42, c.x_consumed) << c.value;
  }
}

// -2 is refused, so the display size stays 4, yet x is still consumed; 7.9 is truncated to 7.
TEST(Commands, SetStackDisplaySizeAlwaysConsumesX) {
  Session s;
  s.type("42<enter>-2<enter>setstackdisplaysize<enter>");
  s.run();
  EXPECT_EQ(calc.stack_display_size, 4);
  EXPECT_EQ(calc.stack[0], Complex(42, 0));

  Session t;
  t.type("42<enter>7.9<enter>setstackdisplaysize<enter>");
  t.run();
  EXPECT_EQ(calc.stack_display_size, 7);
  EXPECT_EQ(calc.stack[0], Complex(42, 0));
}

// Precision is clamped to 1..13 and truncated, so 7.99 gives 7 and 0.9 gives 1; x is always
// consumed, leaving zero.
TEST(Commands, SetPrecisionClampsAndTruncates) {
  const std::pair<const char*, int> cases[] = {{"20", 13}, {"7.99", 7}, {"0.9", 1}, {"-3", 1}, {"1e300", 13}};
  for (auto [value, want] : cases) {
    Session s;
    s.type(std::string(value) + "<enter>setprecision<enter>");
    s.run();
    EXPECT_EQ(calc.precision, want) << value;
    EXPECT_EQ(calc.stack[0], Complex(0, 0)) << value;
  }
}

// t is a fresh session; in it the later of slowmacro and fastmacro decides, and the mode left
// after memb then MEMC is kCartesian.
TEST(Commands, SettingsWordsSetTheirValues) {
  Session s;
  s.type("r<enter>sci<enter>real<enter>memh<enter>slowmacro<enter>");
  s.run();
  EXPECT_EQ(calc.angle_mode, AngleMode::kRadians);
  EXPECT_EQ(calc.number_format, NumberFormat::kScientific);
  EXPECT_EQ(calc.show_complex, false);
  EXPECT_EQ(calc.mem_display_mode, MemDisplayMode::kHidden);
  EXPECT_EQ(calc.slow_macros, true);
  Session t;
  t.type("p<enter>fix<enter>memb<enter>MEMC<enter>slowmacro<enter>fastmacro<enter>");
  t.run();
  EXPECT_EQ(calc.angle_mode, AngleMode::kPiUnits);
  EXPECT_EQ(calc.number_format, NumberFormat::kFixed);
  EXPECT_EQ(calc.mem_display_mode, MemDisplayMode::kCartesian);
  EXPECT_EQ(calc.slow_macros, false);
}

// clearall zeroes the stack and memory but keeps precision 5, the stack size of 20, the default
// memory size and the fix format.
TEST(Commands, ClearAllKeepsSizesAndSettings) {
  Session s;
  s.type("5<enter>setprecision<enter>20<enter>setstacksize<enter>fix<enter>9<enter>>4<enter>clearall<enter>");
  s.run();
  EXPECT_EQ(calc.stack_size(), 20);
  EXPECT_EQ(calc.memory_size(), 100);
  EXPECT_EQ(calc.precision, 5);
  EXPECT_EQ(calc.number_format, NumberFormat::kFixed);
  EXPECT_EQ(calc.memory[4], Complex(0, 0));
}

// With one entry, setstacksize consumes its own 1 and 5 is pushed; xy leaves 5 in place, and down
// leaves zero.
TEST(Commands, StackOfOneEveryConsumerLeavesZero) {
  Session s;
  s.type("1<enter>setstacksize<enter>5<enter>xy<enter>");
  s.run();
  ASSERT_EQ(calc.stack_size(), 1);
  EXPECT_EQ(calc.stack[0], Complex(5, 0));  // xy has no y to exchange with
  Session t;
  t.type("1<enter>setstacksize<enter>5<enter>down<enter>");
  t.run();
  EXPECT_EQ(calc.stack[0], Complex(0, 0));
}

// stack_drop_y is called directly after the loop; with two entries it keeps x (2) and zeroes y.
TEST(Commands, StackOfTwoDropYOnlyZeroesY) {
  Session s;
  s.type("2<enter>setstacksize<enter>1<enter>2<enter>");
  s.run();
  stack_drop_y();
  EXPECT_EQ(calc.stack[0], Complex(2, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

}  // namespace
