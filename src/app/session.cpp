#include "app/session.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "console/console.h"
#include "console/end_signals.h"
#include "console/tell_user.h"
#include "console/write_all.h"
#include "core/calc_state.h"
#include "files/file_helpers.h"
#include "files/session_file.h"
#include "files/session_lock.h"
#include "macros/macro_file_reader.h"

namespace {

constexpr std::string_view kOption = "--session";

struct SessionUse {
  std::string path;  // empty while no session is kept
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

// On the screen with a request to hit a key; on standard error from a pipe,
// where a key taken would be a key of the input.
void tell(std::string_view text) {
  if (keyboard().interactive()) {
    tell_and_wait({"\n", text, "\n", kHitAnyKey, "\n"});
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

// True when this run owns the session. Another run may hold it: this one
// then reads it but writes nothing, so that it never writes over what the
// run that holds it keeps. What the end of the run will say is noted before
// the message waits for a key, which may end the run.
bool take_the_lock(SessionUse& use) {
  const std::string file = "The session file " + quoted(use.path);
  switch (use.lock.take(use.path)) {
    case SessionLockState::kHeld: return true;
    case SessionLockState::kInUse: {
      const std::string holder = process_text(use.lock.holder());
      use.not_kept = file + " was in use by " + holder + "; this run did not write the session.";
      tell(file + " is in use by " + holder + "; this run will not write the session.");
      return false;
    }
    case SessionLockState::kFailed:
      use.not_kept = file + " could not be locked; this run did not write the session.";
      tell(file + " cannot be locked (" + use.lock.reason() + "); this run will not write the session.");
      return false;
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

void restore(const SessionRecord& session, SetOnCommandLine set, MacroTable& table) {
  calc.settings() = session.settings;
  calc.macro_speed() = session.macro_speed;
  if (!set.values) calc.values() = session.values;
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

// True when there was nothing to write or it was written; otherwise failure
// says why the session was not kept.
bool write_session(const MacroTable& table) {
  SessionUse& use = session_use();
  if (use.path.empty() || use.written) return true;
  use.written = true;
  if (!use.may_write) {
    use.failure = use.not_kept;
    return use.failure.empty();
  }
  SessionRecord session{calc.values(), calc.settings(), calc.macro_speed(), macro_file_of(table)};
  if (write_session_file(use.path, session)) return true;
  use.failure = "The session file " + quoted(use.path) + " could not be written.";
  return false;
}

}  // namespace

bool is_session_option(std::string_view argument) {
  return argument == kOption || (argument.starts_with(kOption) && argument[kOption.size()] == '=');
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
  const bool owned = take_the_lock(use);
  const SessionFileRead read = read_session_file(use.path);
  const bool name_is_free = read.outcome == SessionRead::kNone || read.outcome == SessionRead::kRead ||
                            (read.outcome == SessionRead::kDamaged && read.kept.how == KeptHow::kMoved);
  tell_about_reading(use.path, read);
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
  if (!use.failure.empty()) write_to_standard_error(use.failure);
  use.failure.clear();
  end_signals::raise_requested();
}
