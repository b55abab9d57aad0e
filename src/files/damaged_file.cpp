#include "files/damaged_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/write_all.h"
#include "files/name_that_fits.h"

namespace {

constexpr int kMostNames = 100;
// A file this large was never a session: it is left as it is rather than
// copied.
constexpr off_t kLargestCopy = off_t{64} << 20;

std::string kept_name(const std::string& path, int n) {
  return name_with_ending(path, n > 1 ? ".damaged." + std::to_string(n) : ".damaged");
}

enum class Attempt { kMoved, kCopied, kNameTaken, kCannot };

// For a file system that has no rename without replacing: a new link, then
// the old name removed. When the old name cannot be removed, the link is
// taken back; if that fails too, both names lead to the one file, and the
// new name holds its bytes as a copy would.
Attempt move_by_link(const std::string& path, const std::string& name) {
  if (::link(path.c_str(), name.c_str()) != 0)
    return errno == EEXIST ? Attempt::kNameTaken : Attempt::kCannot;
  if (::unlink(path.c_str()) == 0) return Attempt::kMoved;
  return ::unlink(name.c_str()) == 0 ? Attempt::kCannot : Attempt::kCopied;
}

Attempt move_without_replacing(const std::string& path, const std::string& name) {
  if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
    return Attempt::kMoved;
  if (errno == EEXIST) return Attempt::kNameTaken;
  if (errno == EINVAL || errno == ENOSYS) return move_by_link(path, name);
  return Attempt::kCannot;
}

bool copy_bytes(int from, int to) {
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return ::fsync(to) == 0;
    if (!write_all(to, buffer, static_cast<std::size_t>(n))) return false;
    at += n;
  }
}

bool same_bytes(int one, int other, off_t size) {
  char a[65536];
  char b[sizeof a];
  for (off_t at = 0; at < size;) {
    const ssize_t n = ::pread(one, a, sizeof a, at);
    if (n <= 0 || ::pread(other, b, static_cast<std::size_t>(n), at) != n ||
        std::memcmp(a, b, static_cast<std::size_t>(n)) != 0)
      return false;
    at += n;
  }
  return true;
}

// True when the file of that name is a regular file with the bytes of the
// open file.
bool holds_bytes_of(const std::string& name, int fd) {
  const int kept = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (kept < 0) return false;
  struct stat st {};
  struct stat kept_st {};
  const bool same = ::fstat(fd, &st) == 0 && ::fstat(kept, &kept_st) == 0 && S_ISREG(kept_st.st_mode) &&
                    kept_st.st_size == st.st_size && same_bytes(fd, kept, st.st_size);
  ::close(kept);
  return same;
}

// A new file of that name, readable by the user alone, with the bytes.
Attempt copy_to(int fd, const std::string& name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size > kLargestCopy) return Attempt::kCannot;
  const int to = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (to < 0) return errno == EEXIST ? Attempt::kNameTaken : Attempt::kCannot;
  const bool copied = copy_bytes(fd, to);
  if (::close(to) == 0 && copied) return Attempt::kCopied;
  ::unlink(name.c_str());
  return Attempt::kCannot;
}

}  // namespace

KeptFile keep_damaged_file(const std::string& path, int fd) {
  bool may_move = true;
  // A kept file with these very bytes: a run before this one made the copy
  // a file that cannot be moved needs, and it serves again.
  std::string copy_there;
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string name = kept_name(path, n);
    Attempt attempt = may_move ? move_without_replacing(path, name) : Attempt::kCannot;
    if (attempt == Attempt::kCannot) {
      may_move = false;
      if (!copy_there.empty()) return {KeptHow::kCopied, copy_there};
      attempt = copy_to(fd, name);
    }
    switch (attempt) {
      case Attempt::kMoved: return {KeptHow::kMoved, name};
      case Attempt::kCopied: return {KeptHow::kCopied, name};
      case Attempt::kNameTaken:
        if (copy_there.empty() && holds_bytes_of(name, fd)) copy_there = name;
        continue;
      case Attempt::kCannot: return {};
    }
  }
  return copy_there.empty() ? KeptFile{} : KeptFile{KeptHow::kCopied, copy_there};
}
