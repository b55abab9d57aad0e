#pragma once
// Which signals end a program when it has no handler for them: every signal
// but those whose default is to be ignored, to stop or to continue, and KILL,
// which no handler can catch.

namespace signal_defaults {

// True for every signal number the system knows whose default action ends
// the process (with or without a core dump), real-time signals included.
bool ends_program(int sig);

// A fault raised by the instruction that caused it comes back when the
// handler returns; the others must be raised again to end the program.
bool is_fault(int sig);

}  // namespace signal_defaults
