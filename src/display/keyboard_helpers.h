#pragma once
// The small keyboard and paging routines that the screens share.

// Discards every key already typed and not yet read.
void flush_keyboard();
// flush_keyboard, then waits for one key and gives it (0 for an extended key,
// whose code is read too).
int wait_key();
// The paging prompt on row 25; false when the user pressed ESC.
bool wait_next_screen();
