#pragma once
// The terminal backend: raw mode, the alternate screen, output of only the
// changed cells right before each blocking read, and escape-sequence decoding.

#include <memory>

#include "console/keyboard.h"

// A keyboard on the controlling terminal, or nothing when standard input and
// output are not both terminals.
std::unique_ptr<Keyboard> open_terminal_keyboard();
