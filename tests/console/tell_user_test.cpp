// A message, then the wait for one key: the text is on the screen before the
// wait, the keys typed ahead go when the dialogue says, an extended key is
// read whole.

#include "console/tell_user.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/console.h"
#include "console/script_keyboard.h"

namespace {

// Remembers the screen's row 3 whenever a read has to wait for a key.
class WatchingKeyboard : public ScriptKeyboard {
 public:
  int read_byte() override {
    if (!key_waiting()) rows_seen_waiting.push_back(screen().line(3));
    return ScriptKeyboard::read_byte();
  }
  std::vector<std::string> rows_seen_waiting;
};

struct AheadCase {
  KeysAhead keys_ahead;
  int key;           // what the wait gives
  std::size_t left;  // keys still to be read afterwards
};

class TellAndWait : public ::testing::TestWithParam<AheadCase> {};

// Typed ahead: "ab"; then, arriving while the message waits: 'c', the
// extended key 0 0x3B, and 'd' (typed ahead again).
TEST_P(TellAndWait, TypedAheadKeysGoWhenTheDialogueSays) {
  const AheadCase& c = GetParam();
  auto kb = std::make_unique<WatchingKeyboard>();
  WatchingKeyboard* keys = kb.get();
  keys->add("ab", true);
  keys->add("c");
  keys->add("d", true);
  use_keyboard(std::move(kb));
  screen().move_to(1, 3);
  EXPECT_EQ(tell_and_wait({"Disk ", "full.  ", kHitAnyKey}, c.keys_ahead), c.key);
  EXPECT_EQ(screen().line(3), "Disk full.  Hit any key to continue..");
  EXPECT_EQ(keys->remaining(), c.left);
  if (c.keys_ahead == KeysAhead::kDiscardBefore) {
    ASSERT_EQ(keys->rows_seen_waiting.size(), 1u);
    EXPECT_EQ(keys->rows_seen_waiting[0], "Disk full.  Hit any key to continue..");
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, TellAndWait,
                         ::testing::Values(AheadCase{KeysAhead::kDiscardBefore, 'c', 1},  // d is left
                                           AheadCase{KeysAhead::kDiscardAfter, 'a', 2},   // b goes; c, d stay
                                           AheadCase{KeysAhead::kKeep, 'a', 3}));

TEST(TellAndWaitKey, AnExtendedKeyIsReadWholeAndGivesZero) {
  auto kb = std::make_unique<ScriptKeyboard>();
  ScriptKeyboard* keys = kb.get();
  keys->add(std::string("\0\x3Bx", 3));
  use_keyboard(std::move(kb));
  EXPECT_EQ(tell_and_wait("hit any key", KeysAhead::kKeep), 0);
  EXPECT_EQ(keys->remaining(), 1u) << "the code byte must not be left for the next read";
  EXPECT_EQ(screen().line(1), "hit any key");
}

}  // namespace
