#pragma once
// The one pipe through which signal handlers wake the keyboard: a handler
// writes a byte, and a keyboard waiting in poll() on the read end returns to
// see what the signal noted (a resize, a resume, a request to end).

namespace wake_pipe {

// Makes the pipe, both ends non-blocking and closed on exec; true when it
// exists. Safe to call more than once.
bool open();

// The end to wait on; -1 while the pipe does not exist.
int read_fd();

// Async-signal-safe: write() only. Nothing while the pipe does not exist.
void wake();

// Empties the pipe.
void drain();

}  // namespace wake_pipe
