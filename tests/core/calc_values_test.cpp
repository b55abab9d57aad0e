// The calculator's values are one type apart from its settings: a copy is
// equal and independent, and equality goes by the entries from x upwards, not
// by where the stack's ring keeps them.

#include "core/calc_values.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/calc_state.h"

namespace {

CalcValues values_with(std::initializer_list<Complex> stack, std::initializer_list<Complex> memory) {
  CalcValues v;
  v.stack.assign(stack.size(), Complex{});
  std::size_t i = 0;
  for (const Complex& c : stack) v.stack.set(i++, c);
  v.memory.assign(std::vector<Complex>(memory));
  return v;
}

TEST(CalcValues, EqualityGoesByTheEntriesNotByTheRing) {
  const CalcValues straight = values_with({{1, 0}, {2, 0}, {3, 0}}, {{5, 5}});
  // The same entries reached by a push: x sits in another slot of the ring.
  CalcValues turned = values_with({{2, 0}, {3, 0}, {9, 9}}, {{5, 5}});
  turned.stack.push({1, 0});
  EXPECT_EQ(turned, straight);
  turned.stack.set(2, {3, 1e-300});
  EXPECT_NE(turned, straight);
}

TEST(CalcValues, ACopyIsEqualAndIndependent) {
  CalcValues original = values_with({{1, 2}, {3, 4}}, {{5, 6}, {0, 0}});
  CalcValues copy = original;
  EXPECT_EQ(copy, original);
  copy.stack.push({8, 8});
  EXPECT_NE(copy, original);
  EXPECT_EQ(original.stack[0], Complex(1, 2));

  copy = original;
  copy.memory.set(1, {0, 1e-300});
  EXPECT_NE(copy, original);
  copy = original;
  copy.memory.resize(1);
  EXPECT_NE(copy, original) << "the sizes are part of the values";
}

// What == cannot tell apart, same_bits does; and the sizes count.
TEST(CalcValues, SameBitsTellsNaNAndTheSignOfZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CalcValues with_nan = values_with({{nan, 0}}, {{-0.0, 1}});
  EXPECT_NE(with_nan, with_nan) << "== sees NaN unequal to itself";
  EXPECT_TRUE(same_bits(with_nan, with_nan));
  EXPECT_EQ(values_with({{0, 0}}, {{-0.0, 1}}), values_with({{0, 0}}, {{0.0, 1}}));
  EXPECT_FALSE(same_bits(values_with({{0, 0}}, {{-0.0, 1}}), values_with({{0, 0}}, {{0.0, 1}})));
  CalcValues other_size = with_nan;
  other_size.memory.resize(2);
  EXPECT_FALSE(same_bits(with_nan, other_size));
  EXPECT_FALSE(same_bits(values_with({{1, 0}}, {}), values_with({{1, 0}, {0, 0}}, {})));
}

TEST(CalcState, HoldsTheValuesApartFromTheSettingsAndTheMacroSpeed) {
  reset_calc_state();
  ASSERT_TRUE(allocate_arrays(3, 2));
  stack_push({4, 0});
  const CalcValues before = calc.values();
  const DisplaySettings settings_before = calc.settings();

  calc.precision = 7;
  calc.mem_display_mode = MemDisplayMode::kHidden;
  calc.slow_macros = true;
  EXPECT_EQ(calc.values(), before) << "settings are no values";
  EXPECT_NE(calc.settings(), settings_before);
  EXPECT_TRUE(calc.macro_speed().slow_macros);

  calc.settings() = settings_before;
  stack_drop_x();
  EXPECT_NE(calc.values(), before);
  EXPECT_EQ(calc.settings(), settings_before);
  calc.values() = before;
  EXPECT_EQ(calc.stack[0], Complex(4, 0));
  free_arrays();
}

}  // namespace
