#include "macros/tmacro.h"

int TMacro::NextChar() {
  if (at_end == 1 || position >= length()) {
    at_end = 1;
    return 0;
  }
  int c = static_cast<unsigned char>(text[static_cast<std::size_t>(position)]);
  ++position;
  if (position >= length()) at_end = 1;
  return c;
}

void TMacro::Rewind() {
  position = 0;
  at_end = text.empty() ? 1 : 0;
}
