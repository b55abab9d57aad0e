#pragma once
// SIGHUP and SIGTERM as a request to end the run, for a run that has work to
// do at its end (the session file): once deferred, either signal only notes
// itself and wakes the keyboard (console/wake_pipe), which ends the run as a
// hang-up does; the
// program then raises the signal again as its last act, so that it still ends
// as that signal ends it. Without defer() both signals end the program at
// once, as they always have.

#include <signal.h>

namespace end_signals {

namespace detail {
extern volatile sig_atomic_t requested;  // set by the handler only
}  // namespace detail

// Installs the noting handlers (not for a signal that is ignored, as under
// nohup). Before any file is written, after the terminal is set up.
void defer();

// True when sig is one that defer() took over.
bool defers(int sig);

// The signal that asked for the end, 0 while none has. Inline: the command
// loop asks on every pass.
inline int requested() { return detail::requested; }

// Ends the program by the signal that asked for the end, with its default
// action; returns when none has asked.
void raise_requested();

}  // namespace end_signals
