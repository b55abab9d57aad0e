// Refusals come back to the caller as values; nothing is written to the screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"

namespace {

// The screen's whole text is read back, so a test can check that a refusal wrote nothing.
std::string screen_text() { return screen().text(); }

class RefusalOutcome : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_calc_state();
    use_keyboard(std::make_unique<ScriptKeyboard>());
    ASSERT_TRUE(allocate_arrays(5, 5));
  }
};

TEST_F(RefusalOutcome, GuardedCommandsBelowTheGuardAreRefusedAndChangeNothing) {
  for (const char* word : {"/", "||", "ptos", "stos", "ytodelta", "deltatoy", "ln", "log", "db", "inv"}) {
    // An all-zero stack is below every listed command's guard. Entry 3 holds a non-zero value, so
    // that any drop of y would show up as that value moving down.
    clear_stack();
    calc.stack.set(3, {2, 1});  // would move down if y were dropped
    EXPECT_EQ(run_math_command(word), MathOutcome::kRefusedByGuard) << word;
    // Entries 0 to 2 must stay zero, showing the refused command wrote no result.
    for (int i : {0, 1, 2}) EXPECT_EQ(calc.stack[i], Complex(0, 0)) << word;
    EXPECT_EQ(calc.stack[3], Complex(2, 1)) << word;
  }
  EXPECT_EQ(screen_text(), "");
}

TEST_F(RefusalOutcome, CommandsThatRunAreDoneAndUnknownWordsHaveNoOutcome) {
  calc.stack.set(0, {4, 0});
  calc.stack.set(1, {2, 0});
  EXPECT_EQ(run_math_command("/"), MathOutcome::kDone);
  EXPECT_EQ(calc.stack[0], Complex(0.5, 0));
  EXPECT_EQ(run_math_command("sin"), MathOutcome::kDone);
  // A word that is not a math command gives no outcome at all, which is distinct from a refusal.
  EXPECT_EQ(run_math_command("swap"), std::nullopt);
}

TEST_F(RefusalOutcome, ArraySizesNameTheSizeThatCannotBeHad) {
  // The first size is the stack and the second is memory. Each is accepted from 1 up to
  // kMaxEntries.
  EXPECT_EQ(array_size_refusal(10, 100), std::nullopt);
  EXPECT_EQ(array_size_refusal(1, kMaxEntries), std::nullopt);
  EXPECT_EQ(array_size_refusal(0, 100), SizeRefusal::kStack);
  // The stack is checked first: here memory (0) is out of range too, yet kStack is the answer.
  EXPECT_EQ(array_size_refusal(kMaxEntries + 1, 0), SizeRefusal::kStack);
  EXPECT_EQ(array_size_refusal(10, 0), SizeRefusal::kMemory);
  EXPECT_EQ(array_size_refusal(10, kMaxEntries + 1), SizeRefusal::kMemory);
  // A failed allocation leaves the stack with size 0 and writes nothing to the screen.
  EXPECT_FALSE(allocate_arrays(10, 0));
  EXPECT_EQ(calc.stack_size(), 0);
  EXPECT_EQ(screen_text(), "");
}

}  // namespace
