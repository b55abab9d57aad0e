#include "files/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include "console/write_all.h"
#include "files/link_target.h"

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

mode_t new_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The new file must be the old one for whoever looks at it: the same owner,
// group and mode. Only root may give a file to another user, and a user only
// to a group they belong to; where that fails the file is written in place.
bool take_owner_and_mode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A sticky folder (such as /tmp) lets only the owner of a file, or of the
// folder, replace or remove it: for anyone else the rename would be refused,
// and a temporary file given to the file's owner could not even be removed.
bool folder_keeps_others_files(const std::string& target, const struct stat& old) {
  const uid_t user = ::geteuid();
  if (old.st_uid == user) return false;
  std::string folder = folder_of(target);
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  return (st.st_mode & S_ISVTX) && st.st_uid != user;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { abort(); }

bool AtomicFileWriter::open(std::string_view name, Replacement replacement, std::string_view mark) {
  abort();
  replacement_ = replacement;
  mark_ = mark;
  damaged_ = false;
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  std::optional<std::string> target = link_target(std::string(name));
  if (!target) return false;
  target_ = std::move(*target);
  size_limit_.emplace();
  open_ = open_target();
  if (!open_) {
    size_limit_.reset();
    return false;
  }
  buffer_.reserve(kBufferSize);
  return true;
}

bool AtomicFileWriter::open_target() {
  struct stat st {};
  if (::lstat(target_.c_str(), &st) != 0) return open_temporary(nullptr);
  if (!S_ISREG(st.st_mode)) return false;
  // Renaming over a file needs only the folder's permission; a file its owner
  // made read-only must stay as it is, as it would for a plain write.
  if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return false;
  old_ = st;
  if (replacement_ == Replacement::kNewFileOnly) return open_temporary(&st);
  if (st.st_nlink > 1 || folder_keeps_others_files(target_, st)) return open_in_place();
  return open_temporary(&st) || open_in_place();
}

bool AtomicFileWriter::open_temporary(const struct stat* old) {
  if (!temporary_.create(target_, mark_)) return false;
  int fd = temporary_.fd();
  if (old ? take_owner_and_mode(fd, *old) : ::fchmod(fd, new_file_mode()) == 0) return true;
  temporary_.remove();
  return false;
}

bool AtomicFileWriter::open_in_place() { return in_place_.open(target_, old_); }

bool AtomicFileWriter::put(std::string_view bytes) {
  bool ok = in_place_.is_open() ? in_place_.write(bytes) : write_all(temporary_.fd(), bytes);
  if (!ok) failed_ = true;
  return ok;
}

bool AtomicFileWriter::flush() {
  bool ok = put(buffer_);
  buffer_.clear();
  return ok;
}

bool AtomicFileWriter::write(std::string_view bytes) {
  if (!open_ || failed_) return false;
  if (buffer_.size() + bytes.size() > kBufferSize && !flush()) return false;
  if (bytes.size() >= kBufferSize) return put(bytes);
  buffer_.append(bytes);
  return true;
}

bool AtomicFileWriter::commit() {
  if (!open_) return false;
  bool ok = !failed_ && flush();
  if (in_place_.is_open()) {
    ok = ok && in_place_.finish();
  } else {
    ok = ok && ::fsync(temporary_.fd()) == 0 && temporary_.rename_over(target_) == 0;
  }
  if (!ok) undo();
  close();
  return ok;
}

// After a failure: the temporary file goes, the old contents come back.
void AtomicFileWriter::undo() {
  if (in_place_.is_open() && !in_place_.restore()) damaged_ = true;
  temporary_.remove();
}

void AtomicFileWriter::close() {
  in_place_.close();
  temporary_.remove();
  buffer_.clear();
  open_ = false;
  failed_ = false;
  size_limit_.reset();
}

void AtomicFileWriter::abort() {
  if (open_) undo();
  close();
}
