#pragma once
// The session file on disk: where it lives by default, reading it (a damaged
// one is moved aside, never lost), and writing it through the same atomic
// writer as every other file.

#include <optional>
#include <string>

#include "files/session_format.h"

// $XDG_STATE_HOME/pelmora/session, or ~/.local/state/pelmora/session when
// that variable is unset or not an absolute folder; empty when HOME is not
// an absolute folder either.
std::string default_session_path();

enum class SessionRead {
  kNone,        // no file of that name: a first run
  kRead,        // session holds it
  kDamaged,     // not a session this program reads; moved to kept_as (empty: it could not be)
  kUnreadable,  // there, but not a regular file that can be read: left alone
};

struct SessionFileRead {
  SessionRead outcome = SessionRead::kNone;
  std::optional<SessionRecord> session;
  std::string kept_as;
};

SessionFileRead read_session_file(const std::string& path);

// Makes the missing folders on the way to the file (mode 700), then replaces
// it; true when the whole file was written.
bool write_session_file(const std::string& path, const SessionRecord& session);
