/*
 * Builds whole keys, flushing and paging on top of the active keyboard's byte reads; each
 * whole-key read consumes an extended key's code byte along with its leading 0.
 */
#include "console/keyboard_helpers.h"

#include "console/ascii.h"
#include "console/console.h"

int read_whole_key() {
  int key = keyboard().read_byte();
  if (key == 0) keyboard().read_byte();
  return key;
}

int read_answer_key() { return to_upper_ascii(read_whole_key()); }

bool flush_keyboard() { return flush_keyboard(keyboard()); }

bool flush_keyboard(Keyboard& keyboard) {
  bool escape = false;
  while (keyboard.key_waiting())
    if (keyboard.read_byte() == kEsc) escape = true;
  return escape;
}

int wait_key() {
  flush_keyboard();
  return read_whole_key();
}

bool wait_next_screen() {
  flush_keyboard();
  screen().move_to(1, 25);
  screen().write("Hit any key for next screen (ESC to exit)..");
  int key = read_whole_key();
  screen().clear();
  // Drops keys typed while the prompt was up, so they do not carry over into the next screen.
  flush_keyboard();
  return key != kEsc;
}
