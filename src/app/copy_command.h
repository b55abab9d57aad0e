#pragma once
// The word copy: x onto the terminal's clipboard as the text that the entry
// line reads back to the same value. Backends without a clipboard (a pipe)
// send nothing.

void copy_x_to_clipboard();
