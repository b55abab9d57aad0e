#pragma once
// One run owns a session: it holds a write lock (a POSIX record lock, fcntl)
// on the lock file beside the session file, FILE.lock, for as long as it
// runs. The lock is on a file of its own because the session file itself is
// replaced by a new one at every write, and a lock on the old one would not
// hold the new one. The system drops the lock when the run ends in any way;
// the lock file is removed at the end of a run that held it, and one left by
// a killed run is taken over by the next, whoever made it.
//
// The lock is on the file, not on its name: a run owns the session only while
// FILE.lock still names the very file it locked. A lock file removed or
// replaced under a run (by a cleaner of old files, say) lets another run lock
// a new one, so the first run no longer owns the session (still_held) and
// removes only the file it locked.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

enum class SessionLockState {
  kHeld,    // this run owns the session
  kInUse,   // another run holds the lock: holder names it
  kFailed,  // no lock could be had: reason says why
};

class SessionLock {
 public:
  SessionLock() = default;
  ~SessionLock();  // releases
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

  // Takes the lock for the session file of that name: the lock file is
  // beside the file the name leads to, through symbolic links (see
  // link_target), with ".lock" added to its name, cut to fit the folder (see
  // name_with_ending). The file is readable by everyone, so that a run of
  // another user can tell whether a process holds it and, where the folder
  // lets that user replace it, take over one that none holds.
  SessionLockState take(const std::string& session_file);
  // The process that held the lock when take() gave kInUse; 0 when the
  // system did not say (a process of another PID namespace).
  pid_t holder() const { return holder_; }
  // What refused the lock when take() gave kFailed: the lock file's name
  // and the system's reason.
  const std::string& reason() const { return reason_; }
  // The lock file's name (empty unless take() gave kHeld).
  const std::string& path() const { return path_; }
  // After take() gave kHeld: the lock file was there already, with no lock
  // on it. A run that ends removes its lock file, so the run before this one
  // was killed, and may have left files that a run ending removes.
  bool left_behind() const { return left_behind_; }
  // True while the lock is held and the lock file's name still leads to the
  // file that was locked.
  bool still_held() const;
  // Removes the lock file if its name still leads to the file locked, and
  // drops the lock.
  void release();

 private:
  SessionLockState failed(std::string_view why);
  enum class StaleFile { kRemoved, kHeld, kFailed };
  StaleFile take_over_other_users_file();

  int fd_ = -1;
  std::string path_;
  pid_t holder_ = 0;
  bool left_behind_ = false;
  std::string reason_;
};

// The process that holds a record lock on the open file (0 when the system
// does not say which), or nothing when none does. The file may be open for
// reading only.
std::optional<pid_t> record_lock_holder(int fd);
