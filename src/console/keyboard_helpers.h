#pragma once
// The small keyboard and paging routines that the screens share.

#include "console/keyboard.h"

// Waits for one key and gives its first byte: 0 for an extended key, whose
// code is read too, so that it can never count as the next key. For answers to
// questions and messages, which are never part of a macro.
int read_whole_key();
// read_whole_key in upper case: the answer to a yes/no question.
int read_answer_key();
// Discards every key already typed and not yet read; true when ESC was among
// them.
bool flush_keyboard();
// The same for a keyboard that is not the active one.
bool flush_keyboard(Keyboard& keyboard);
// flush_keyboard, then waits for one key and gives it (0 for an extended key,
// whose code is read too).
int wait_key();
// The paging prompt on row 25; false when the user pressed ESC.
bool wait_next_screen();
