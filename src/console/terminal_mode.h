#pragma once
// The terminal's modes while the program runs (raw input, the alternate
// screen, bracketed paste) and their undoing on every way out: a normal end,
// exit(), the terminating signals and crashes. Stop and continue signals
// leave and re-enter the modes; window changes are reported to the keyboard.
//
// There is one terminal per process, so this is process-wide state; the
// signal handlers only use async-signal-safe calls on it.

#include <string_view>

namespace terminal_mode {

// Saves the terminal's settings, switches input to raw mode and installs the
// signal handlers. False when the settings cannot be read.
bool enter(int in_fd, int out_fd);

// The bytes that switch to the alternate screen and bracketed paste. The
// caller sends them with its first frame (one write), then calls
// screen_modes_sent() so that a restore knows to switch back.
std::string_view screen_modes_on();
void screen_modes_sent();

// Puts everything back as it was and removes the handlers. Safe to call
// more than once.
void leave();

struct Events {
  bool resized = false;
  bool resumed = false;
};
// The window changes and resumes since the last call.
Events take_events();

// After a stop: raw mode again, and the
// screen modes must be sent again.
void reenter_after_resume();

}  // namespace terminal_mode
