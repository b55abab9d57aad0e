#pragma once
// Replaces a file with text written piece by piece, in a bounded amount of
// memory, so that output of any length can be written as it is made.
//
// The text goes to a temporary file beside the target (see TemporaryFile),
// which takes the old file's mode, owner and group and is renamed over the
// target at commit: a failed or interrupted write leaves the old file as it
// was, and no temporary file behind. Only a regular file is ever replaced; a
// target that exists as anything else (a folder, a FIFO, a device) is refused
// and left alone, and so is a regular file the user may not write. A symbolic
// link, dangling or not, leads to the file written, where the system's rule
// for links in shared folders allows (see link_target).
//
// Some files are written in place instead (see InPlaceWrite): a file with more
// than one hard link (so that every link sees the new contents), a file whose
// owner, group or mode a new file could not keep (another user's file that
// the user may write), and a writable file in a folder that takes no new file
// or keeps other users' files from being replaced (a sticky folder such as
// /tmp). A failed in-place write puts the old contents back; damaged() tells
// when it could not. A writer opened with Replacement::kNewFileOnly never
// writes in place: such a file is replaced by a new one all the same (its
// other links keep the old text), or not written at all, so that no failure
// or kill can leave it part new and part old.
//
// While a file is written, the file-size limit makes a write fail as a full
// disk does, instead of ending the program.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/file_write_signals.h"
#include "files/in_place_write.h"
#include "files/replacement.h"
#include "files/temporary_file.h"

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // aborts unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Gets ready to replace the named file; false when it cannot be written
  // (nothing has changed then). The temporary file's name carries the mark
  // (see TemporaryFile).
  bool open(std::string_view name, Replacement replacement = Replacement::kInPlaceWhereNeeded,
            std::string_view mark = kTemporaryMark);
  // Adds bytes; false once any write has failed.
  bool write(std::string_view bytes);
  // Puts the text in place; true when the whole file was written.
  bool commit();
  // Drops what was written; the target keeps its old contents.
  void abort();
  // After a failed commit or an abort: the file was being written in place
  // and its old contents could not be put back, so it holds neither.
  bool damaged() const { return damaged_; }

 private:
  bool open_target();
  bool open_temporary(const struct stat* old);
  bool open_in_place();
  bool put(std::string_view bytes);
  bool flush();
  void undo();
  void close();

  std::optional<file_write_signals::SizeLimitAsError> size_limit_;
  std::string target_;
  Replacement replacement_ = Replacement::kInPlaceWhereNeeded;
  std::string mark_;
  struct stat old_ {};  // the file replaced, when there is one
  TemporaryFile temporary_;
  InPlaceWrite in_place_;
  std::string buffer_;
  bool open_ = false;
  bool failed_ = false;
  bool damaged_ = false;
};
