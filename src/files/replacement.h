#pragma once
// Whether a file that a new one cannot replace is written in place (see
// AtomicFileWriter).

enum class Replacement {
  kInPlaceWhereNeeded,  // as every file the user names is
  kNewFileOnly,         // a file of the program's own, such as the session
};
