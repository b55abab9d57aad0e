#pragma once
// A new file beside a target, to be renamed over it once written whole.
//
// Its name is the target's with ".tmp" and six random characters added, the
// target's part cut short where needed so that the name stays within the
// longest name the folder takes. From its making until it is renamed or
// removed, a signal that ends the program removes it first.

#include <string>

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();  // removes it unless it was renamed
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes it, empty and readable and writable by the user only; false when
  // the folder takes no new file.
  bool create(const std::string& target);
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
