#pragma once
// A one-line note laid over a screen for as long as the terminal is to show
// it, without touching the screen that the program draws on.

#include <string_view>

#include "console/screen.h"

// The screen with the note on its lowest blank row that is not the cursor's,
// cut at column 79; the screen as it is when no such row exists.
Screen with_note(const Screen& screen, std::string_view note);
