// The calculator screen writes only the lines of long views that can stay on
// it; the screen must end exactly as the drawing of every line leaves it.

#include "display/draw_screen.h"
#include "macros/macro_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "display/memory_view.h"
#include "display/stack_view.h"

namespace {

// Seeded source of random calculator values, so every round and any failure repeats from run to
// run.
class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  bool one_in(int n) { return between(1, n) == 1; }

  // Zeros, values near the listing threshold on either side, long texts that
  // wrap, short ones, and values that are not numbers.
  double part() {
    // Cases 0 and 1 give zero two times in ten; cases 6 to 9 share the uniform range.
    switch (between(0, 9)) {
      case 0:
      case 1: return 0.0;
      // Sits on the 1e-100 listing threshold: the ldexp factor is 2^-2 to 2^1, and the last factor
      // nudges the value by up to three parts in 10^16 either way.
      case 2: return (one_in(2) ? 1 : -1) * std::ldexp(1e-100, between(-2, 1)) * (1 + between(-3, 3) * 1e-16);
      case 3: return between(-9, 9);
      case 4: return std::pow(10.0, between(-300, 300)) * (1 + between(0, 999) / 1000.0);
      case 5:
        // NaN one time in four; otherwise negative infinity.
        return one_in(4) ? std::numeric_limits<double>::quiet_NaN()
                         : -std::numeric_limits<double>::infinity();
      default: return std::uniform_real_distribution<double>(-1e6, 1e6)(engine_);
    }
  }

 private:
  std::mt19937 engine_;
};

// Sets the asked stack display size, runs one drawing routine on the global calculator state and
// returns a copy of the screen it leaves.
Screen drawn(void (*draw)(const MacroTable&, const CalcState&), const MacroTable& table,
             int stack_display_size) {
  calc.stack_display_size = stack_display_size;
  draw(table, calc);
  return screen();
}

// ASSERT here only leaves this helper, so callers check HasFatalFailure to stop.
void expect_same_screen(const Screen& got, const Screen& want, const std::string& context) {
  for (int r = 1; r <= Screen::kRows; ++r) ASSERT_EQ(got.line(r), want.line(r)) << context << ", row " << r;
  ASSERT_EQ(got.column(), want.column()) << context;
  ASSERT_EQ(got.row(), want.row()) << context;
}

TEST(DrawScreen, LongViewsEndAsTheFullDrawingDoes) {
  use_keyboard(std::make_unique<ScriptKeyboard>());
  Random random(20240612);
  for (int round = 0; round < 400; ++round) {
    reset_calc_state();
    // Stack of 1 to 60 entries one round in three, else 1 to 12; memory below is 1 to 300 or 1 to
    // 40.
    const int stack_size = random.between(1, random.one_in(3) ? 60 : 12);
    const int memory_size = random.between(1, random.one_in(2) ? 300 : 40);
    allocate_arrays(stack_size, memory_size);
    // Each register is filled with chance density/11: density 0 leaves memory empty, 10 fills
    // about 91% of it.
    const int density = random.between(0, 10);
    for (std::size_t i = 0; i < calc.memory.size(); ++i)
      if (random.between(0, 10) < density) calc.memory.set(i, {random.part(), random.part()});
    for (std::size_t i = 0; i < calc.stack.size(); ++i) calc.stack.set(i, {random.part(), random.part()});
    // Cycles the memory display mode through the values 0 to 3, round by round.
    calc.mem_display_mode = static_cast<MemDisplayMode>(round % 4);
    calc.show_complex = !random.one_in(5);
    calc.precision = random.between(1, 13);
    calc.number_format = static_cast<NumberFormat>(random.between(0, 3));
    calc.angle_mode = static_cast<AngleMode>(random.between(0, 2));
    MacroTable table;
    table.count = random.one_in(3) ? 1 : 0;
    table.recording = random.one_in(4);
    table.recording_key = 0x3B;
    // Asked stack display sizes up to 70 can exceed the stack, so drawing may settle on another
    // size.
    const int shown = random.between(1, 70);

    const Screen full = drawn(draw_screen_in_full, table, shown);
    // The size the full drawing settles on; the fast drawing must end on the same one.
    const int settled = calc.stack_display_size;
    const Screen fast = drawn(draw_screen, table, shown);
    const std::string context = "round " + std::to_string(round) + ", memory mode " +
                                std::to_string(static_cast<int>(calc.mem_display_mode));
    expect_same_screen(fast, full, context);
    EXPECT_EQ(calc.stack_display_size, settled) << context;
    free_arrays();
    // Stops at the first screen mismatch instead of repeating it for every later round.
    if (HasFatalFailure()) return;
  }
}

// The case the shortening is for: thousands of listed registers.
TEST(DrawScreen, FourThousandRegistersEndAsTheFullDrawingDoes) {
  use_keyboard(std::make_unique<ScriptKeyboard>());
  for (int mode = 0; mode < 4; ++mode) {
    reset_calc_state();
    // Every register holds a value; each seventh one has a zero imaginary part.
    allocate_arrays(kMaxEntries, kMaxEntries);
    for (int i = 0; i < kMaxEntries; ++i)
      calc.memory.set(i, {std::sqrt(i + 2.0), i % 7 == 0 ? 0.0 : -1.0 / (i + 3)});
    calc.mem_display_mode = static_cast<MemDisplayMode>(mode);
    MacroTable table;
    const Screen full = drawn(draw_screen_in_full, table, 4);
    const Screen fast = drawn(draw_screen, table, 4);
    expect_same_screen(fast, full, "memory mode " + std::to_string(mode));
    free_arrays();
  }
}

// The listing threshold applies to the modulus, also where a part alone is
// below it and where the parts are near it.
TEST(MemoryView, ListsExactlyTheRegistersWhoseModulusReachesTheThreshold) {
  use_keyboard(std::make_unique<ScriptKeyboard>());
  std::mt19937_64 random(77);
  reset_calc_state();
  allocate_arrays(1, 1);
  for (int n = 0; n < 20000; ++n) {
    // Scales from 2^-3 to 2^2 times 1e-100, with parts up to 1.5 times that, so moduli fall on
    // both sides of the threshold.
    const double scale = std::ldexp(1e-100, std::uniform_int_distribution<int>(-3, 2)(random));
    const double re = scale * std::uniform_real_distribution<double>(-1.5, 1.5)(random);
    // One value in three is real, so its modulus is just its absolute value.
    const double im = n % 3 == 0 ? 0.0 : scale * std::uniform_real_distribution<double>(-1.5, 1.5)(random);
    calc.memory.set(0, {re, im});
    show_memory_view(calc.values(), calc.settings());
    // If the line just above the cursor is the header alone, no register was written after it.
    const bool listed = screen().line(screen().row() - 1) != "MEMORY:";
    // Both parts may lie below 1e-100 and still be listed: 0.8e-100 and 0.8e-100 give a modulus
    // near 1.13e-100.
    ASSERT_EQ(listed, !(std::hypot(re, im) < 1e-100)) << std::hexfloat << re << ", " << im;
    // Clearing keeps each round's header and cursor row from the earlier ones.
    screen().clear();
  }
  free_arrays();
}

}  // namespace
