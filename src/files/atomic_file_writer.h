#pragma once
// Replaces a file with text written piece by piece, in a bounded amount of
// memory, so that output of any length can be written as it is made.
//
// The text goes to a temporary file beside the target, which takes the old
// file's mode (and its owner and group where the system allows it) and is
// renamed over the target at commit: a failed or interrupted write leaves the
// old file as it was. Only a regular file is ever replaced; a target that
// exists as anything else (a folder, a FIFO, a device) is refused and left
// alone, and so is a regular file the user may not write. A symbolic link,
// dangling or not, leads to the file written. Two cases are written in place
// instead, their old contents then lost if the write fails: a file with more
// than one hard link (so that every link sees the new contents), and a
// writable file in a folder that takes no temporary file.

#include <sys/types.h>

#include <string>
#include <string_view>

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // aborts unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Gets ready to replace the named file; false when it cannot be written
  // (nothing has changed then).
  bool open(std::string_view name);
  // Adds bytes; false once any write has failed.
  bool write(std::string_view bytes);
  // Puts the text in place; true when the whole file was written.
  bool commit();
  // Drops what was written; the target keeps its old contents (unless the
  // writing was in place).
  void abort();

 private:
  bool open_temporary(const struct stat* old);
  bool open_in_place(const struct stat& old);
  bool put(std::string_view bytes);
  bool flush();

  int fd_ = -1;
  std::string target_;
  std::string temp_;  // empty when writing in place
  std::string buffer_;
  off_t written_ = 0;
  bool failed_ = false;
};
