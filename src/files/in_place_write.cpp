/*
 * Writes new bytes over an existing file through one descriptor, and copies each stretch of old
 * bytes into kept_ just before pwrite covers it. open must come first. write and finish then
 * advance written_ and overwritten_, and restore uses kept_ up to overwritten_ to rewrite the
 * start and bring the length back to old_size_. close runs at the start of open and in the
 * destructor; it resets every field and frees kept_.
 */
#include "files/in_place_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// Opened without blocking and without following a link: the name must still
// be the regular file that was looked at.
int open_file(const std::string& path, int access) {
  return ::open(path.c_str(), access | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
}

bool is_same_file(int fd, const struct stat& old, struct stat& now) {
  return ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == old.st_dev &&
         now.st_ino == old.st_ino;
}

bool make_blocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool write_all_at(int fd, const char* bytes, std::size_t size, off_t at) {
  while (size > 0) {
    ssize_t n = ::pwrite(fd, bytes, size, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

}  // namespace

InPlaceWrite::~InPlaceWrite() { close(); }

bool InPlaceWrite::open(const std::string& path, const struct stat& old) {
  close();
  int fd = open_file(path, O_RDWR);
  bool readable = fd >= 0;
  // Opening read-write fails with EACCES for a file the user may write but not read. The file is
  // then opened write-only, readable stays false, and no old bytes are kept.
  if (fd < 0 && errno == EACCES) fd = open_file(path, O_WRONLY);
  if (fd < 0) return false;
  struct stat now {};
  // Comparing device and inode on the open descriptor refuses a name that was swapped after `old`
  // was taken.
  if (!is_same_file(fd, old, now) || !make_blocking(fd)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  // old_size_ is taken from the open file rather than from `old`, since the size may have changed
  // since then.
  old_size_ = now.st_size;
  written_ = 0;
  overwritten_ = 0;
  keeping_ = readable;
  return true;
}

bool InPlaceWrite::keep_old_bytes_up_to(off_t end) {
  if (!keeping_) return true;  // written without a copy: a failure is damage
  // Only old bytes that exist are kept: with old_size_ 100 and written_ 90, a 30-byte write keeps
  // up to 100, not 120.
  const std::size_t until = static_cast<std::size_t>(std::min(end, old_size_));
  try {
    // One reservation of the whole old size, so kept_ does not grow again on every write.
    if (kept_.capacity() < until) kept_.reserve(static_cast<std::size_t>(old_size_));
    while (kept_.size() < until) {
      const std::size_t at = kept_.size();
      kept_.resize(until);
      ssize_t n = ::pread(fd_, kept_.data() + at, until - at, static_cast<off_t>(at));
      // kept_ is cut back to what pread actually filled, and a short read loops for the rest.
      kept_.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) {
        // Lowering old_size_ makes finish and restore work to the length that was really there.
        old_size_ = static_cast<off_t>(at);  // shortened by someone else meanwhile
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool InPlaceWrite::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  // Keeping comes before writing, so that no old byte is overwritten before it has been kept.
  if (!keep_old_bytes_up_to(written_ + static_cast<off_t>(bytes.size()))) return false;
  while (!bytes.empty()) {
    ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), written_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written_ += n;
    overwritten_ = std::max(overwritten_, written_);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool InPlaceWrite::finish() {
  if (fd_ < 0) return false;
  if (written_ < old_size_) {
    // The old tail goes: it must be kept first, to be put back if the
    // file cannot be made durable.
    if (!keep_old_bytes_up_to(old_size_)) return false;
    // After truncation the whole old length counts as changed, so restore puts back every old byte
    // and regrows the file.
    overwritten_ = old_size_;
    if (::ftruncate(fd_, written_) != 0) return false;
  }
  return ::fsync(fd_) == 0;
}

bool InPlaceWrite::put_back_kept_bytes() {
  // kept_ can be shorter than overwritten_ when the file was shortened by someone else; only what
  // was kept is written back.
  const std::size_t changed = static_cast<std::size_t>(std::min(overwritten_, old_size_));
  if (!write_all_at(fd_, kept_.data(), std::min(changed, kept_.size()), 0)) return false;
  struct stat now {};
  if (::fstat(fd_, &now) != 0) return false;
  // The length is set back to old_size_ whenever it differs, both after a longer new text and
  // after a truncated tail.
  return now.st_size == old_size_ || ::ftruncate(fd_, old_size_) == 0;
}

bool InPlaceWrite::restore() {
  if (fd_ < 0) return false;
  // With nothing overwritten, restore succeeds even for a write-only file.
  if (overwritten_ == 0) return true;  // nothing of the old file has changed
  if (!keeping_) return false;
  return put_back_kept_bytes() && ::fsync(fd_) == 0;
}

void InPlaceWrite::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Swapping with an empty string frees kept_'s memory, which clear() would keep.
  std::string().swap(kept_);
  written_ = 0;
  overwritten_ = 0;
  old_size_ = 0;
  keeping_ = false;
}
