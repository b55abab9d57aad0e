#pragma once
// The session file on disk: where it lives by default, reading it (a damaged
// one is kept beside it, never lost), and writing it whole: always a new file
// renamed over the old one, never in place, so that no failure or kill leaves
// part of each (other hard links of the old file keep the old text). The
// names here are of the file itself, symbolic links already followed (see
// link_target), so that a damaged file is set aside where it is and a link
// to it stays a link.

#include <sys/types.h>

#include <optional>
#include <string>

#include "files/damaged_file.h"
#include "files/session_format.h"

// $XDG_STATE_HOME/pelmora/session, or ~/.local/state/pelmora/session when
// that variable is unset or not an absolute folder; empty when HOME is not
// an absolute folder either.
std::string default_session_path();

enum class SessionRead {
  kNone,        // no file of that name: a first run
  kRead,        // session holds it
  kDamaged,     // not a session this program reads; kept as kept says
  kUnreadable,  // there, but not a regular file that can be read: left alone
  kInUse,       // not a session, and another process holds a lock on it: left alone
  kNoMemory,    // no memory to read it in (under a memory limit): left alone
};

struct SessionFileRead {
  SessionRead outcome = SessionRead::kNone;
  std::optional<SessionRecord> session;
  KeptFile kept;   // for kDamaged
  pid_t holder{};  // for kInUse: the process, 0 when the system did not say
};

SessionFileRead read_session_file(const std::string& path);

// Makes the missing folders on the way to the file, readable by the user
// alone.
void make_session_folders(const std::string& path);

// The temporary files of writes of this session that a run killed while it
// wrote left behind (a SIGKILL leaves no time to remove them), removed. Only
// for the run that holds the session's lock (no other run writes it), when
// the lock file was left behind too (see SessionLock::left_behind). A file
// is taken for one only by its name (the session's, a mark and six random
// characters) and its bytes (none, or the start of a session).
void remove_session_leftovers(const std::string& path);

// Makes the folders, then replaces the file with a new one; true when the
// whole file was written.
bool write_session_file(const std::string& path, const SessionRecord& session);
