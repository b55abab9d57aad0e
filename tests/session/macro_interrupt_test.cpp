// ESC typed while a macro plays fast stops the play: the way out of a macro
// that calls itself at its very end, which the play-time rule cannot refuse
// (the caller has already ended when the call starts).

#include <gtest/gtest.h>

#include <memory>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "core/command_loop.h"
#include "macro_source.h"
#include "macros/playback.h"

namespace {

// A person who presses ESC once the loop has asked often enough whether keys
// are waiting, that is after that many passes of a fast play.
class LateEscape : public ScriptKeyboard {
 public:
  LateEscape(std::string keys, long passes) : ScriptKeyboard(keys), passes_(passes) {}
  bool key_waiting() override {
    if (++asked_ == passes_) add_front_escape_ = true;
    if (add_front_escape_) return true;
    return ScriptKeyboard::key_waiting();
  }
  int read_byte() override {
    if (add_front_escape_) {
      add_front_escape_ = false;
      return 27;
    }
    return ScriptKeyboard::read_byte();
  }
  long asked() const { return asked_; }

 private:
  long passes_;
  long asked_ = 0;
  bool add_front_escape_ = false;
};

TEST(MacroInterrupt, EscStopsAMacroThatCallsItselfAtItsEnd) {
  reset_calc_state();
  allocate_arrays(10, 100);
  auto kb = std::make_unique<LateEscape>(std::string("\0\x3b" "5\r", 4), 5000);
  LateEscape* keys = kb.get();
  use_keyboard(std::move(kb));
  MacroTable table;
  ASSERT_EQ(add_macro(table, "f1", "1;{f1}"), 0);

  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_GE(keys->asked(), 5000);
  EXPECT_FALSE(MacroRunning(table));
  // The play pushed 1 on every round; after the ESC the keyboard is read again.
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_EQ(calc.stack[1], Complex(1, 0));
}

TEST(MacroInterrupt, OtherTypedAheadKeysDoNotStopThePlay) {
  reset_calc_state();
  allocate_arrays(10, 100);
  auto kb = std::make_unique<ScriptKeyboard>();
  kb->add(std::string("\0\x3b", 2));
  kb->add("xyz", true);
  ScriptKeyboard* keys = kb.get();
  use_keyboard(std::move(kb));
  MacroTable table;
  ASSERT_EQ(add_macro(table, "f1", "1;2;3;"), 0);
  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(keys->remaining(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(3, 0));
  EXPECT_EQ(calc.stack[2], Complex(1, 0));
}

}  // namespace
