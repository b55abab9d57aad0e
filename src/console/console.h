#pragma once
// The active console: the virtual screen and the keyboard backend. It is the
// only global besides the calculator state.

#include <memory>

#include "console/keyboard.h"
#include "console/screen.h"

Screen& screen();
Keyboard& keyboard();

// Shows the screen on the terminal at once (see Keyboard::show_now).
inline void show_screen_now() { keyboard().show_now(); }

// Installs a keyboard backend and starts from a blank screen.
void use_keyboard(std::unique_ptr<Keyboard> kb);
// Makes kb the keyboard for a while and gives back the one it replaces; the
// screen stays as it is.
std::unique_ptr<Keyboard> exchange_keyboard(std::unique_ptr<Keyboard> kb);
