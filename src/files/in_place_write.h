#pragma once
// Writes new contents over a file's old ones, for a file that cannot be
// replaced by a new file (more links than one, an owner the new file could not
// keep, a folder that takes no new file or keeps the file from being replaced).
//
// The old bytes are read just before they are overwritten and kept in memory,
// so that a write that fails part-way (a full disk, the file-size limit) can
// put them back: the file is then as it was, never the start of the new text
// followed by the rest of the old one. This costs memory up to the size of the
// old file. A file the user may write but not read cannot be kept; its failed
// write is reported as damage.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

class InPlaceWrite {
 public:
  InPlaceWrite() = default;
  ~InPlaceWrite();  // closes; does not put anything back
  InPlaceWrite(const InPlaceWrite&) = delete;
  InPlaceWrite& operator=(const InPlaceWrite&) = delete;

  // Opens the regular file that `old` describes under its name; false when
  // the name now leads elsewhere or the file cannot be opened for writing.
  bool open(const std::string& path, const struct stat& old);
  bool is_open() const { return fd_ >= 0; }
  // Adds bytes after those written so far; false when they could not all be
  // written (or the old bytes they cover could not be kept first).
  bool write(std::string_view bytes);
  // Ends the file after the new text and makes it durable.
  bool finish();
  // After a failed write or finish: puts the old contents back. False when
  // they could not be, and the file is damaged.
  bool restore();
  void close();

 private:
  bool keep_old_bytes_up_to(off_t end);
  bool put_back_kept_bytes();

  int fd_ = -1;
  off_t old_size_ = 0;
  off_t written_ = 0;      // bytes of the new text in the file
  off_t overwritten_ = 0;  // how far the old bytes may have changed
  bool keeping_ = false;   // the old bytes can be read
  std::string kept_;       // the old bytes from the start
};
