/*
 * Keyboard and paging helpers for the screens; each drops keys typed ahead before it waits, so a
 * stale keypress never answers a prompt.
 */
#include "display/keyboard_helpers.h"

#include "console/console.h"

void flush_keyboard() {
  while (keyboard().key_waiting()) keyboard().read_byte();
}

int wait_key() {
  flush_keyboard();
  return keyboard().read_byte();
}

bool wait_next_screen() {
  flush_keyboard();
  screen().move_to(1, 25);
  screen().write("Hit any key for next screen (ESC to exit)..");
  int key = keyboard().read_byte();
  screen().clear();
  flush_keyboard();
  return key != 27;
}
