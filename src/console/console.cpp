/*
 * Holds the one screen and keyboard; the keyboard is a NoKeyboard until one is installed.
 */
#include "console/console.h"

#include <utility>

#include "console/no_keyboard.h"

namespace {

Screen the_screen;
std::unique_ptr<Keyboard> the_keyboard = std::make_unique<NoKeyboard>();

}  // namespace

Screen& screen() { return the_screen; }
Keyboard& keyboard() { return *the_keyboard; }

std::unique_ptr<Keyboard> exchange_keyboard(std::unique_ptr<Keyboard> kb) {
  // After the swap kb holds the replaced keyboard, handed back.
  std::swap(the_keyboard, kb);
  return kb;
}

void use_keyboard(std::unique_ptr<Keyboard> kb) {
  the_keyboard = std::move(kb);
  the_screen = Screen{};
}
