#pragma once
// The session file on disk: where it lives by default, reading it (a damaged
// one is kept beside it, never lost), and writing it whole: always a new file
// renamed over the old one, never in place, so that no failure or kill leaves
// part of each (other hard links of the old file keep the old text).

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
};

struct SessionFileRead {
  SessionRead outcome = SessionRead::kNone;
  std::optional<SessionRecord> session;
  KeptFile kept;  // for kDamaged
};

SessionFileRead read_session_file(const std::string& path);

// Makes the missing folders on the way to the file, readable by the user
// alone.
void make_session_folders(const std::string& path);

// Makes the folders, then replaces the file with a new one; true when the
// whole file was written.
bool write_session_file(const std::string& path, const SessionRecord& session);
