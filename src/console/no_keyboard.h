#pragma once
// The keyboard in place until a backend is installed: no key is ever waiting,
// and asking for one is a fault of the program, so it throws rather than
// inventing input or blocking.

#include <stdexcept>

#include "console/keyboard.h"

struct NoKeyboardInstalled : std::logic_error {
  NoKeyboardInstalled() : std::logic_error("a key was read before any keyboard was installed") {}
};

class NoKeyboard : public Keyboard {
 public:
  int read_byte() override { throw NoKeyboardInstalled(); }
  bool key_waiting() override { return false; }
};
