// The paging prompt, the keyboard flush and the wait for a key.

#include "console/keyboard_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"

namespace {

// Keys from a script; remembers what row 25 showed whenever a read waited for
// a key (reads of keys typed ahead do not wait).
class WatchingKeyboard : public ScriptKeyboard {
 public:
  int read_byte() override {
    if (!key_waiting()) bottom_rows.push_back(screen().line(Screen::kRows));
    return ScriptKeyboard::read_byte();
  }
  std::vector<std::string> bottom_rows;
};

class KeyboardHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    auto kb = std::make_unique<WatchingKeyboard>();
    keys = kb.get();
    use_keyboard(std::move(kb));
    screen().write("text that the prompt clears\nmore text");
  }
  WatchingKeyboard* keys = nullptr;
};

struct PromptCase {
  const char* typed_ahead;
  const char* answer;
  const char* typed_after;
  bool goes_on;
};

class PagingPrompt : public KeyboardHelpers, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PagingPrompt, WaitsOnRow25ClearsTheScreenAndIgnoresKeysTypedAhead) {
  const PromptCase& c = GetParam();
  keys->add(c.typed_ahead, true);
  keys->add(c.answer);
  keys->add(c.typed_after, true);
  EXPECT_EQ(wait_next_screen(), c.goes_on);
  // Only the answer is waited for; the keys typed ahead are read by the flushes.
  ASSERT_EQ(keys->bottom_rows.size(), 1u);
  EXPECT_EQ(keys->bottom_rows[0], "Hit any key for next screen (ESC to exit)..");
  EXPECT_EQ(screen().text(), "");
  EXPECT_EQ(screen().row(), 1);
  EXPECT_EQ(screen().column(), 1);
  EXPECT_EQ(keys->remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, PagingPrompt,
                         ::testing::Values(PromptCase{"", "\x1b", "", false}, PromptCase{"", " ", "", true},
                                           PromptCase{"", "\r", "", true},
                                           // A stray ESC typed before the prompt must not end the paging.
                                           PromptCase{"\x1b\x1b", "x", "", true},
                                           PromptCase{"abc", "\x1b", "\x1b", false},
                                           PromptCase{"", "q", "\x1b\x1bq", true}));

TEST_F(KeyboardHelpers, FlushDiscardsOnlyKeysTypedAhead) {
  keys->add("12", true);
  keys->add("3");
  flush_keyboard();
  EXPECT_EQ(keys->remaining(), 1u);
  EXPECT_EQ(keyboard().read_byte(), '3');
}

TEST_F(KeyboardHelpers, WaitKeyTakesAWholeExtendedKeyAfterTheFlush) {
  keys->add("xy", true);
  keys->add(std::string("\0\x3b", 2) + "z");
  EXPECT_EQ(wait_key(), 0);
  EXPECT_EQ(keyboard().read_byte(), 'z');
}

}  // namespace
