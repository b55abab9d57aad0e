#pragma once
// Reading one key straight from the keyboard, for the pauses and messages of
// the macro subsystem. These keys are answers, never part of a recording.

// Waits for one key. An extended key is two bytes (0, then its code); both
// are taken, so that its code can never be mistaken for the next key. The
// first byte is given: 0 for an extended key.
int read_whole_key();
