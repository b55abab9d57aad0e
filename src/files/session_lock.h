#pragma once
// One run owns a session: it holds a write lock (a POSIX record lock, fcntl)
// on the lock file beside the session file, FILE.lock, for as long as it
// runs. The lock is on a file of its own because the session file itself is
// replaced by a new one at every write, and a lock on the old one would not
// hold the new one. The system drops the lock when the run ends in any way;
// the lock file is removed at the end of a run that held it, and one left by
// a killed run is taken over by the next.

#include <sys/types.h>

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

  // Takes the lock for the session file of that name (its lock file is
  // beside the file the name leads to, through symbolic links).
  SessionLockState take(const std::string& session_path);
  // The process that held the lock when take() gave kInUse; 0 when the
  // system did not say (a process of another PID namespace).
  pid_t holder() const { return holder_; }
  // What refused the lock when take() gave kFailed: the lock file's name
  // and the system's reason.
  const std::string& reason() const { return reason_; }
  // Removes the lock file and drops the lock.
  void release();

 private:
  SessionLockState failed(std::string_view why);

  int fd_ = -1;
  std::string path_;
  pid_t holder_ = 0;
  std::string reason_;
};
