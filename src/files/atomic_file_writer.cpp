#include "files/atomic_file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "console/write_all.h"

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
// As many links as the system itself follows before it gives up.
constexpr int kMostLinkHops = 40;

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path a symbolic link leads to, followed link by link, also when the last
// one names no file yet: that file is the one to make.
std::string link_target(std::string path) {
  for (int hop = 0; hop < kMostLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> to(PATH_MAX);
    ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return path;
    std::string next(to.data(), static_cast<std::size_t>(n));
    if (next.front() == '/') {
      path = std::move(next);
    } else {
      path = folder_of(path);
      path += next;
    }
  }
  return path;
}

mode_t new_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Only root may give a file to another user; anyone else still gets the group
// where they belong to it, and otherwise the new file is theirs.
void take_owner(int fd, const struct stat& old) {
  bool given =
      ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  (void)given;
}

bool make_blocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { abort(); }

bool AtomicFileWriter::open(std::string_view name) {
  abort();
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  target_ = link_target(std::string(name));
  struct stat st {};
  if (::lstat(target_.c_str(), &st) != 0) return open_temporary(nullptr);
  if (!S_ISREG(st.st_mode)) return false;
  // Renaming over a file needs only the folder's permission; a file its owner
  // made read-only must stay as it is, as it would for a plain write.
  if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return false;
  if (st.st_nlink > 1) return open_in_place(st);
  return open_temporary(&st) || open_in_place(st);
}

bool AtomicFileWriter::open_temporary(const struct stat* old) {
  std::string pattern = target_ + ".tmpXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  fd_ = fd;
  temp_ = name.data();
  if (old) take_owner(fd, *old);
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  if (::fchmod(fd, old ? old->st_mode & 07777 : new_file_mode()) != 0) {
    abort();
    return false;
  }
  buffer_.reserve(kBufferSize);
  return true;
}

bool AtomicFileWriter::open_in_place(const struct stat& old) {
  int fd = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat now {};
  bool same =
      ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == old.st_dev && now.st_ino == old.st_ino;
  if (!same || !make_blocking(fd)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  temp_.clear();
  buffer_.reserve(kBufferSize);
  return true;
}

bool AtomicFileWriter::put(std::string_view bytes) {
  if (!write_all(fd_, bytes)) {
    failed_ = true;
    return false;
  }
  written_ += static_cast<off_t>(bytes.size());
  return true;
}

bool AtomicFileWriter::flush() {
  bool ok = put(buffer_);
  buffer_.clear();
  return ok;
}

bool AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  if (buffer_.size() + bytes.size() > kBufferSize && !flush()) return false;
  if (bytes.size() >= kBufferSize) return put(bytes);
  buffer_.append(bytes);
  return true;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return false;
  bool ok = !failed_ && flush();
  // In place, the old contents may run on past the new ones.
  if (ok && temp_.empty()) ok = ::ftruncate(fd_, written_) == 0;
  ok = ok && ::fsync(fd_) == 0;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (!temp_.empty()) {
    if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) ::unlink(temp_.c_str());
    temp_.clear();
  }
  buffer_.clear();
  written_ = 0;
  failed_ = false;
  return ok;
}

void AtomicFileWriter::abort() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
  fd_ = -1;
  temp_.clear();
  buffer_.clear();
  written_ = 0;
  failed_ = false;
}
