#include "files/session_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/link_target.h"
#include "files/name_that_fits.h"

namespace {

// A run that ends removes its lock file; one that opened it just before
// then locks a file that has no name any more, and tries again.
constexpr int kMostTries = 10;

// Readable by all: another user's run may ask whether a process holds it.
constexpr mode_t kLockFileMode = 0644;

struct flock whole_file(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return lock;
}

bool names_this_file(const std::string& path, int fd) {
  struct stat named {};
  struct stat held {};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

constexpr int kOpenFlags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

// The lock file, made anew or (existed set) as it was there.
int open_lock_file(const std::string& path, bool& existed) {
  const int made = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kLockFileMode);
  existed = made < 0 && errno == EEXIST;
  return existed ? ::open(path.c_str(), O_RDWR | kOpenFlags) : made;
}

// A regular file; one of this user's is made readable by all whatever the
// umask made it.
bool is_regular(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != kLockFileMode) ::fchmod(fd, kLockFileMode);
  return true;
}

}  // namespace

std::optional<pid_t> record_lock_holder(int fd) {
  struct flock held = whole_file(F_WRLCK);
  // A system that cannot say is taken to say that some process holds it.
  if (::fcntl(fd, F_GETLK, &held) != 0) return pid_t{0};
  if (held.l_type == F_UNLCK) return std::nullopt;
  return held.l_pid > 0 ? held.l_pid : 0;
}

SessionLock::~SessionLock() { release(); }

SessionLockState SessionLock::take(const std::string& session_file) {
  release();
  holder_ = 0;
  left_behind_ = false;
  reason_.clear();
  path_ = name_with_ending(link_target(session_file).value_or(session_file), ".lock");
  int error = EAGAIN;  // what is told when every try found the file gone
  bool took_over = false;
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    bool existed = false;
    const int fd = open_lock_file(path_, existed);
    if (fd < 0) {
      error = errno;
      if (error == ENOENT && existed) continue;  // removed between the two opens
      if (error != EACCES) break;
      const StaleFile other = take_over_other_users_file();
      took_over = other == StaleFile::kRemoved;
      if (took_over) continue;
      if (other == StaleFile::kFailed) break;
      path_.clear();
      return SessionLockState::kInUse;
    }
    if (!is_regular(fd)) {
      ::close(fd);
      return failed("not a regular file");
    }
    struct flock lock = whole_file(F_WRLCK);
    if (::fcntl(fd, F_SETLK, &lock) == 0) {
      if (names_this_file(path_, fd)) {
        fd_ = fd;
        left_behind_ = existed || took_over;
        return SessionLockState::kHeld;
      }
      ::close(fd);
      continue;
    }
    error = errno;
    const std::optional<pid_t> holder = record_lock_holder(fd);
    ::close(fd);
    if (error != EACCES && error != EAGAIN) break;
    if (!holder) continue;  // the holder has just ended
    holder_ = *holder;
    path_.clear();
    return SessionLockState::kInUse;
  }
  return failed(std::strerror(error));
}

// A lock file this user may not write: another user's, made by a run of
// theirs. The file is read to ask whether a process holds it; one that none
// holds is removed where the folder allows, and made anew by the next try.
SessionLock::StaleFile SessionLock::take_over_other_users_file() {
  const int fd = ::open(path_.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) return StaleFile::kFailed;
  StaleFile outcome = StaleFile::kFailed;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const std::optional<pid_t> holder = record_lock_holder(fd);
    if (holder) {
      holder_ = *holder;
      outcome = StaleFile::kHeld;
    } else if (names_this_file(path_, fd) && ::unlink(path_.c_str()) == 0) {
      outcome = StaleFile::kRemoved;
    }
  }
  ::close(fd);
  return outcome;
}

SessionLockState SessionLock::failed(std::string_view why) {
  reason_ = "\"" + path_ + "\": ";
  reason_ += why;
  path_.clear();
  return SessionLockState::kFailed;
}

bool SessionLock::still_held() const { return fd_ >= 0 && names_this_file(path_, fd_); }

void SessionLock::release() {
  if (fd_ >= 0) {
    // Removed while still held: a run that opened it meanwhile finds, once
    // it has the lock, that the name is gone, and tries again. A name that
    // leads elsewhere now is another run's lock file, and stays.
    if (names_this_file(path_, fd_)) ::unlink(path_.c_str());
    ::close(fd_);
  }
  fd_ = -1;
  path_.clear();
}
