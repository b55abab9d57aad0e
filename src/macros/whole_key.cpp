/*
 * Reads one keystroke and swallows the code byte of an extended key.
 */
#include "macros/whole_key.h"

#include "console/console.h"

int read_whole_key() {
  int c = keyboard().read_byte();
  if (c == 0) keyboard().read_byte();
  return c;
}
