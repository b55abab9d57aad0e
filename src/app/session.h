#pragma once
// --session: the values and the settings kept from one run to the next.
// Restored at start for what the command line does not set, written at every
// end of the run: q, the end of piped input, a hang-up, SIGHUP and SIGTERM
// (which then wait for the session to be written; see console/end_signals).
// One run owns a session at a time (files/session_lock): a second run on it
// restores it, says that it is in use, and writes nothing.

#include <string>
#include <string_view>

#include "macros/macro_table.h"

// What the command line did set, which the session then leaves alone. An
// option that set nothing (a -s file that could not be loaded, say) leaves
// that part to the session.
struct SetOnCommandLine {
  bool values = false;      // -a or -s
  bool macro_file = false;  // -e or -m
};

// The argument is --session or --session=FILE, with a FILE.
bool is_session_option(std::string_view argument);

// Turns the session on with the file the option names (the default place
// when it names none) and restores what the file holds. Messages about the
// file are told on the screen, or on standard error when keys come from a pipe.
void start_session(std::string_view option, SetOnCommandLine set, MacroTable& table);

// At q: writes the session; a failure, or a session this run does not own,
// is told on the screen.
void save_session_at_quit(const MacroTable& table);
// At any other end: writes the session; a failure waits for finish_session.
void save_session_at_end(const MacroTable& table);
// After the terminal is restored: the lock dropped and the session off, a
// failure to write on standard error, then the end by the signal that asked
// for it, if one did.
void finish_session();
