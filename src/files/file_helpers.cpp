/*
 * Opens a name for reading only when it is a regular file, and checks twice: stat before opening,
 * so a device is never opened, then fstat on the open descriptor, so a name swapped in between is
 * still refused. open_regular_file carries that path, and open_for_reading, read_refusal and
 * file_exists each take one part of its result. write_file_outcome runs AtomicFileWriter's open,
 * write and commit in that order, and aborts when any of them fails.
 */
#include "files/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "files/atomic_file_writer.h"

// A NUL among the leading characters gives an empty view, and so does a name made only of
// passed-over characters; "\t\x80a" gives "a".
std::string_view skip_leading_blanks(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size()) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 33 && c <= 127) break;
    if (c == 0) return {};
    ++i;
  }
  return name.substr(i);
}

namespace {

ReadRefusal refusal_for(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return ReadRefusal::kNone;
  return S_ISDIR(st.st_mode) ? ReadRefusal::kFolder : ReadRefusal::kNotRegular;
}

// A file that is not regular is not even opened: opening a device can have
// effects of its own.
ReadRefusal refusal_before_opening(const std::string& path) {
  struct stat st {};
  // Any stat failure counts as kMissing, a refused permission as well as a name that is not there.
  if (::stat(path.c_str(), &st) != 0) return ReadRefusal::kMissing;
  return refusal_for(st);
}

// Opened without blocking (a FIFO swapped in after the check would otherwise
// wait for a writer), checked again on the open file, then made blocking.
ReadableFile open_checked(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {nullptr, ReadRefusal::kMissing};
  struct stat st {};
  ReadRefusal refusal = ::fstat(fd, &st) == 0 ? refusal_for(st) : ReadRefusal::kMissing;
  // O_NONBLOCK is cleared only for a regular file, so that later reads through the FILE wait as
  // usual; if it cannot be cleared, the file is refused.
  int flags = ::fcntl(fd, F_GETFL);
  if (refusal == ReadRefusal::kNone && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
    refusal = ReadRefusal::kMissing;
  // Once fdopen succeeds, the FILE owns fd and FileCloser's fclose closes it. On every other path
  // fd is closed here, and a refusal already found is returned as it is rather than as kMissing.
  std::FILE* file = refusal == ReadRefusal::kNone ? ::fdopen(fd, "rb") : nullptr;
  if (!file) {
    ::close(fd);
    return {nullptr, refusal == ReadRefusal::kNone ? ReadRefusal::kMissing : refusal};
  }
  return {FilePtr(file), ReadRefusal::kNone};
}

}  // namespace

ReadableFile open_regular_file(std::string_view name) {
  std::string path(name);
  // c_str() would end the name at an embedded NUL, so a different file would be opened; such a
  // name is refused before any system call, and so is an empty one.
  if (path.empty() || path.find('\0') != std::string::npos) return {nullptr, ReadRefusal::kMissing};
  ReadRefusal refusal = refusal_before_opening(path);
  if (refusal != ReadRefusal::kNone) return {nullptr, refusal};
  return open_checked(path);
}

FilePtr open_for_reading(std::string_view name) { return open_regular_file(name).file; }

// These open the file and close it again when the ReadableFile is destroyed. A file the user may
// not read therefore counts as not existing.
ReadRefusal read_refusal(std::string_view name) { return open_regular_file(name).refusal; }

bool file_exists(std::string_view name) { return read_refusal(name) == ReadRefusal::kNone; }

WriteOutcome write_file_outcome(std::string_view name, std::string_view content, Replacement replacement) {
  AtomicFileWriter writer;
  if (writer.open(name, replacement) && writer.write(content) && writer.commit())
    return WriteOutcome::kWritten;
  // abort runs after whichever step failed; damaged() then tells a file left broken from one left
  // as it was.
  writer.abort();
  return writer.damaged() ? WriteOutcome::kDamaged : WriteOutcome::kNotWritten;
}

bool write_file_atomically(std::string_view name, std::string_view content) {
  return write_file_outcome(name, content) == WriteOutcome::kWritten;
}
