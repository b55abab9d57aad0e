#include "files/session_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/link_target.h"

namespace {

// A run that ends removes its lock file; one that opened it just before
// then locks a file that has no name any more, and tries again.
constexpr int kMostTries = 10;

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
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

// The lock file, readable and writable by the user alone when it is made.
int open_lock_file(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
}

bool is_regular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

SessionLock::~SessionLock() { release(); }

SessionLockState SessionLock::take(const std::string& session_path) {
  release();
  holder_ = 0;
  reason_.clear();
  path_ = link_target(session_path).value_or(session_path) + ".lock";
  int error = EAGAIN;  // what is told when every try found the file gone
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const int fd = open_lock_file(path_);
    if (fd < 0) {
      error = errno;
      break;
    }
    if (!is_regular(fd)) {
      ::close(fd);
      return failed("not a regular file");
    }
    struct flock lock = whole_file(F_WRLCK);
    if (::fcntl(fd, F_SETLK, &lock) == 0) {
      if (names_this_file(path_, fd)) {
        fd_ = fd;
        return SessionLockState::kHeld;
      }
      ::close(fd);
      continue;
    }
    error = errno;
    struct flock held = whole_file(F_WRLCK);
    const bool asked = ::fcntl(fd, F_GETLK, &held) == 0;
    ::close(fd);
    if (error != EACCES && error != EAGAIN) break;
    if (asked && held.l_type == F_UNLCK) continue;  // the holder has just ended
    holder_ = asked ? held.l_pid : 0;
    path_.clear();
    return SessionLockState::kInUse;
  }
  return failed(std::strerror(error));
}

SessionLockState SessionLock::failed(std::string_view why) {
  reason_ = "\"" + path_ + "\": ";
  reason_ += why;
  path_.clear();
  return SessionLockState::kFailed;
}

void SessionLock::release() {
  if (fd_ >= 0) {
    // Removed while still held: a run that opened it meanwhile finds, once
    // it has the lock, that the name is gone, and tries again.
    ::unlink(path_.c_str());
    ::close(fd_);
  }
  fd_ = -1;
  path_.clear();
}
