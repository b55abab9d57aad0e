/*
 * Checks that NoKeyboard reports no key waiting and throws on a read.
 */
#include "console/no_keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(NoKeyboard, HasNoKeyWaitingAndRefusesToInventOne) {
  NoKeyboard kb;
  EXPECT_FALSE(kb.key_waiting());
  EXPECT_THROW(kb.read_byte(), NoKeyboardInstalled);
}

}  // namespace
