#pragma once
// One stored macro body and its read position during play.

#include <string>

class TMacro {
 public:
  // The stored body (see NormaliseBody); no terminator is part of it.
  std::string text;
  int position = 0;
  // Set once the body has been read to its end; a new macro starts at its end.
  bool at_end = true;

  int length() const { return static_cast<int>(text.size()); }

  // The character at position, which then moves on; 0 (and at_end set) once
  // the body is used up. Bytes come back as 0 to 255.
  int NextChar();
  // Back to the first character; an empty body stays at its end.
  void Rewind();
};
