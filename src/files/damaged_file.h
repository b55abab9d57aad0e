#pragma once
// A damaged file kept under a name of its own beside it, never over another
// file: NAME.damaged, then NAME.damaged.2, and so on (cut to fit the folder,
// see name_with_ending). It is moved there when
// the folder lets it be moved; otherwise (another user's file in a sticky
// folder such as /tmp, say) a copy of its bytes is made there and the file
// itself stays as it is; a kept file that holds the same bytes already is
// that copy, and no other is made. Only what did happen is reported.

#include <string>

enum class KeptHow {
  kMoved,    // the name is free: the file is under the new name
  kCopied,   // the file stays; the new name holds its bytes as well
  kNotKept,  // neither could be done: the file stays, and nothing was made
};

struct KeptFile {
  KeptHow how = KeptHow::kNotKept;
  std::string name;  // empty for kNotKept
};

// fd is the file open for reading, from which a copy is made.
KeptFile keep_damaged_file(const std::string& path, int fd);
