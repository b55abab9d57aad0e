// Placeholder until the terminal backend lands.
#include "console/terminal.h"
std::unique_ptr<Keyboard> open_terminal_keyboard() { return nullptr; }
