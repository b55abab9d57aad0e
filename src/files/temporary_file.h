#pragma once
// A new file beside a target, to be renamed over it once written whole.
//
// Its name is the target's with a mark (".tmp" unless the writer gives its
// own) and six random characters added, cut where needed so that it fits the
// folder (see name_with_ending). From its making until it is renamed or
// removed, a signal that ends the program removes it first; a SIGKILL leaves
// it, and a writer with a mark of its own can find it again by its prefix.

#include <string>
#include <string_view>

inline constexpr std::string_view kTemporaryMark = ".tmp";

// The name of every temporary file for that target and mark, up to its six
// random characters.
std::string temporary_prefix(const std::string& target, std::string_view mark);

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();  // removes it unless it was renamed
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes it, empty and readable and writable by the user only; false when
  // the folder takes no new file.
  bool create(const std::string& target, std::string_view mark = kTemporaryMark);
  int fd() const { return fd_; }
  // Renames it over the target: 0, or the error that refused the rename (the
  // file is then still there).
  int rename_over(const std::string& target);
  // Closes it, and removes it unless it was renamed.
  void remove();

 private:
  int fd_ = -1;
  std::string path_;  // empty once renamed or removed
  bool registered_ = false;
};
