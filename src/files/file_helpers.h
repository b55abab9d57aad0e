#pragma once
// File-name helpers shared by every part that reads or writes files.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// The name from its first character with a code from 33 to 127 on: leading
// characters with codes 1 to 32 and 128 to 255 are passed over.
std::string_view skip_leading_blanks(std::string_view name);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The named file opened for reading, closed when the pointer goes; nothing
// when it cannot be opened (also for an empty name or one holding a NUL).
FilePtr open_for_reading(std::string_view name);

// True when the named file can be opened for reading.
bool file_exists(std::string_view name);

// Writes content to a temporary file beside the target and renames it over the
// target, so a failed or interrupted write never destroys the file that was
// there. False when the file could not be written; the target is then untouched.
bool write_file_atomically(std::string_view name, std::string_view content);
