#pragma once
// File-name helpers shared by every part that reads or writes files.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "files/replacement.h"

// The name from its first character with a code from 33 to 127 on: leading
// characters with codes 1 to 32 and 128 to 255 are passed over.
std::string_view skip_leading_blanks(std::string_view name);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Why a name gives no file to read. Only regular files are read: a FIFO would
// block the program for ever, a device may never end.
enum class ReadRefusal {
  kNone,        // a regular file, opened
  kMissing,     // nothing of that name can be opened (also an empty name or one holding a NUL)
  kFolder,      // the name is a folder
  kNotRegular,  // a FIFO, a device, a socket
};

struct ReadableFile {
  FilePtr file;  // set only for kNone
  ReadRefusal refusal = ReadRefusal::kMissing;
};

// The named regular file opened for reading, or why not. The open never
// blocks and never makes a terminal the controlling one.
ReadableFile open_regular_file(std::string_view name);

// open_regular_file's file: nothing unless a regular file could be opened.
FilePtr open_for_reading(std::string_view name);

// Why the named file cannot be read, kNone when it can.
ReadRefusal read_refusal(std::string_view name);

// True when the named file is a regular file that can be opened for reading.
bool file_exists(std::string_view name);

// What became of a file written whole.
enum class WriteOutcome {
  kWritten,     // the file holds the new contents
  kNotWritten,  // the file is as it was (or, if it was new, not there)
  kDamaged,     // written in place, failed, and the old contents could not be put back
};

// Writes content to a temporary file beside the target and renames it over the
// target, so a failed or interrupted write never destroys the file that was
// there (see AtomicFileWriter for the cases written in place).
WriteOutcome write_file_outcome(std::string_view name, std::string_view content,
                                Replacement replacement = Replacement::kInPlaceWhereNeeded);

// write_file_outcome, true only when the file was written.
bool write_file_atomically(std::string_view name, std::string_view content);
