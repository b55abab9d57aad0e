/*
 * Steps through a body byte by byte and sets at_end together with the last byte, rather than one
 * read later.
 */
#include "macros/tmacro.h"

int TMacro::NextChar() {
  if (at_end || position >= length()) {
    at_end = true;
    return 0;
  }
  int c = static_cast<unsigned char>(text[static_cast<std::size_t>(position)]);
  ++position;
  if (position >= length()) at_end = true;
  return c;
}

void TMacro::Rewind() {
  position = 0;
  at_end = text.empty();
}
