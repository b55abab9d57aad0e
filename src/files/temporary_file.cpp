/*
 * Makes a private file beside a target with mkostemp and keeps it until it is renamed over the
 * target or removed. Its name is registered so that a fatal signal removes it. Every step that
 * makes, renames or unlinks the file runs while a file_write_signals::Held is alive.
 */
#include "files/temporary_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "console/file_write_signals.h"
#include "files/name_that_fits.h"

namespace {

constexpr std::string_view kRandomPart = "XXXXXX";

}  // namespace

std::string temporary_prefix(const std::string& target, std::string_view mark) {
  std::string pattern = name_with_ending(target, std::string(mark) + std::string(kRandomPart));
  // name_with_ending is given the six X's too, so cutting them back off leaves room for the random
  // part. For example, "a" with ".tmp" gives "a.tmpXXXXXX", whose prefix is "a.tmp".
  pattern.resize(pattern.size() - kRandomPart.size());
  return pattern;
}

TemporaryFile::~TemporaryFile() { remove(); }

bool TemporaryFile::create(const std::string& target, std::string_view mark) {
  remove();
  std::string pattern = temporary_prefix(target, mark) + std::string(kRandomPart);
  // mkostemp overwrites the X's in place, so it needs a writable, NUL-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  file_write_signals::Held held;
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  path_ = name.data();
  // Only one file can be registered; a second writer's file goes unprotected.
  registered_ = file_write_signals::remove_on_fatal_signal(path_.c_str());
  return true;
}

int TemporaryFile::rename_over(const std::string& target) {
  if (path_.empty()) return ENOENT;
  file_write_signals::Held held;
  // On failure, path_ and the registration stay, so remove() or the destructor still deletes the
  // file.
  if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
  if (registered_) file_write_signals::forget_temporary_file();
  registered_ = false;
  path_.clear();
  return 0;
}

void TemporaryFile::remove() {
  // The descriptor is closed even after a rename, which leaves fd_ open and clears only path_.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (path_.empty()) return;
  file_write_signals::Held held;
  ::unlink(path_.c_str());
  if (registered_) file_write_signals::forget_temporary_file();
  registered_ = false;
  path_.clear();
}
