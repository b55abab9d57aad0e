#include "app/session.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <utility>

#include "console/console.h"
#include "console/end_signals.h"
#include "console/screen.h"
#include "console/tell_user.h"
#include "console/write_all.h"
#include "core/calc_state.h"
#include "display/wrapped_text.h"
#include "files/file_helpers.h"
#include "files/link_target.h"
#include "files/session_file.h"
#include "files/session_lock.h"
#include "macros/macro_file_reader.h"

namespace {

constexpr std::string_view kOption = "--session";

struct SessionUse {
  std::string path;  // as given, for the messages; empty while no session is kept
  std::string file;  // the file the path leads to, through symbolic links; empty when none
  SessionLock lock;
  // Set once the run has started on the session it owns, and the name holds
  // no file that a write would lose: a run that ends while its start is
  // still told writes nothing.
  bool may_write = false;
  bool written = false;
  std::string not_kept;  // why a run without the lock writes nothing, told again at its end
  std::string failure;   // told after the terminal is restored
};

SessionUse& session_use() {
  static SessionUse use;
  return use;
}

void write_to_standard_error(std::string_view text) {
  std::string line = "pelmora: " + std::string(text) + "\n";
  write_all(STDERR_FILENO, line.data(), line.size());
}

// On the screen, broken at blanks, with a request to hit a key; on standard
// error from a pipe, where a key taken would be a key of the input.
void tell(std::string_view text) {
  if (keyboard().interactive()) {
    // A line that fills the width already goes on to the next row.
    tell_and_wait({"\n", wrapped_at_blanks(text, Screen::kColumns - 1), "\n", kHitAnyKey, "\n"});
  } else {
    write_to_standard_error(text);
  }
}

std::string quoted(std::string_view name) {
  std::string text(1, '"');
  text += name;
  text += '"';
  return text;
}

std::string process_text(pid_t holder) {
  return holder > 0 ? "process " + std::to_string(holder) : std::string("another run");
}

// What the end of the run will say is noted before the message waits for a
// key, which may end the run.
void tell_in_use(SessionUse& use, pid_t holder) {
  const std::string file = "The session file " + quoted(use.path);
  const std::string process = process_text(holder);
  use.not_kept = file + " was in use by " + process + "; this run did not write the session.";
  tell(file + " is in use by " + process + "; this run will not write the session.");
}

void tell_not_locked(SessionUse& use, std::string_view reason) {
  const std::string file = "The session file " + quoted(use.path);
  use.not_kept = file + " could not be locked; this run did not write the session.";
  tell(file + " cannot be locked (" + std::string(reason) + "); this run will not write the session.");
}

// True when this run owns the session. Another run may hold it: this one
// then reads it but writes nothing, so that it never writes over what the
// run that holds it keeps.
bool take_the_lock(SessionUse& use) {
  switch (use.lock.take(use.file)) {
    case SessionLockState::kHeld: return true;
    case SessionLockState::kInUse: tell_in_use(use, use.lock.holder()); return false;
    case SessionLockState::kFailed: tell_not_locked(use, use.lock.reason()); return false;
  }
  return false;
}

// A damaged file is kept before anything is written: moved aside, so that
// the name is free for this run's session, or copied, when it cannot be
// moved and so could not be replaced either.
void tell_about_reading(const std::string& path, const SessionFileRead& read) {
  const std::string file = "The session file " + quoted(path);
  if (read.outcome == SessionRead::kUnreadable) {
    tell(file + " cannot be read; it is left as it is, and this run will not write the session.");
  } else if (read.outcome == SessionRead::kNoMemory) {
    tell(file + " cannot be read: not enough memory; it is left as it is, and this run will not write " +
         "the session.");
  } else if (read.outcome != SessionRead::kDamaged) {
    return;
  } else if (read.kept.how == KeptHow::kMoved) {
    tell(file + " is damaged; it is kept as " + quoted(read.kept.name) +
         ", and the run starts from the defaults.");
  } else if (read.kept.how == KeptHow::kCopied) {
    tell(file + " is damaged and cannot be moved aside; a copy is kept as " + quoted(read.kept.name) +
         ", the file is left as it is, and this run will not write the session.");
  } else {
    tell(file + " is damaged and cannot be moved aside; it is left as it is, and this run will not write " +
         "the session.");
  }
}

// The values are moved, not copied: no second copy of them is ever made.
void restore(SessionRecord& session, SetOnCommandLine set, MacroTable& table) {
  calc.settings() = session.settings;
  calc.macro_speed() = session.macro_speed;
  if (!set.values) calc.values() = std::move(session.values);
  if (set.macro_file || session.macro_file.empty()) return;
  if (file_exists(session.macro_file)) {
    LoadMacroFile(table, session.macro_file);
  } else {
    tell("The macro file " + quoted(session.macro_file) + " named in the session no longer exists.");
  }
}

// The macro file as a name that holds from any folder the next run starts in.
std::string macro_file_of(const MacroTable& table) {
  if (table.file_name.empty()) return {};
  char resolved[PATH_MAX];
  if (::realpath(table.file_name.c_str(), resolved) != nullptr) return resolved;
  return table.file_name;
}

bool write_owned_session(const SessionUse& use, const MacroTable& table) {
  try {
    return write_session_file(use.file,
                              {calc.values(), calc.settings(), calc.macro_speed(), macro_file_of(table)});
  } catch (const std::bad_alloc&) {
    return false;  // as a full disk: the old session stays
  }
}

// True when there was nothing to write or it was written; otherwise failure
// says why the session was not kept. The lock is asked again here: a run
// whose lock file was removed or replaced meanwhile may share the session
// with another run by now.
bool write_session(const MacroTable& table) {
  SessionUse& use = session_use();
  if (use.path.empty() || use.written) return true;
  use.written = true;
  if (!use.may_write) {
    use.failure = use.not_kept;
    return use.failure.empty();
  }
  const std::string file = "The session file " + quoted(use.path);
  if (!use.lock.still_held()) {
    use.failure = file + " lost its lock: " + quoted(use.lock.path()) +
                  " was removed or replaced while this run held it; this run did not write the session.";
    return false;
  }
  if (write_owned_session(use, table)) return true;
  use.failure = file + " could not be written.";
  return false;
}

}  // namespace

bool is_session_option(std::string_view argument) {
  return argument == kOption || (argument.starts_with(kOption) && argument.size() > kOption.size() + 1 &&
                                 argument[kOption.size()] == '=');
}

void start_session(std::string_view option, SetOnCommandLine set, MacroTable& table) {
  SessionUse& use = session_use();
  use.lock.release();
  use.may_write = false;
  use.written = false;
  use.not_kept.clear();
  use.failure.clear();
  use.path = option.size() > kOption.size() + 1 ? std::string(option.substr(kOption.size() + 1))
                                                : default_session_path();
  if (use.path.empty()) {
    tell("No folder for the session: HOME is not set. Name a file with --session=FILE.");
    return;
  }
  end_signals::defer();
  make_session_folders(use.path);
  // One session is one file, whatever name leads to it: the lock, the
  // reading and the writing are all of the file a symbolic link leads to.
  use.file = link_target(use.path).value_or(std::string());
  if (use.file.empty()) {
    tell_not_locked(use, quoted(use.path) + ": a symbolic link that is not followed");
    return;
  }
  const bool owned = take_the_lock(use);
  // A run killed while it wrote leaves its lock file too; only then does the
  // folder need a look.
  if (owned && use.lock.left_behind()) remove_session_leftovers(use.file);
  SessionFileRead read = read_session_file(use.file);
  const bool name_is_free = read.outcome == SessionRead::kNone || read.outcome == SessionRead::kRead ||
                            (read.outcome == SessionRead::kDamaged && read.kept.how == KeptHow::kMoved);
  if (read.outcome == SessionRead::kInUse) {
    if (owned) tell_in_use(use, read.holder);  // a run without the lock has said why already
  } else {
    tell_about_reading(use.path, read);
  }
  if (read.session) restore(*read.session, set, table);
  use.may_write = owned && name_is_free;
}

void save_session_at_quit(const MacroTable& table) {
  if (!write_session(table)) {
    tell(session_use().failure);
    session_use().failure.clear();
  }
}

void save_session_at_end(const MacroTable& table) { write_session(table); }

void finish_session() {
  SessionUse& use = session_use();
  use.lock.release();
  use.path.clear();
  use.file.clear();
  if (!use.failure.empty()) write_to_standard_error(use.failure);
  use.failure.clear();
  end_signals::raise_requested();
}
