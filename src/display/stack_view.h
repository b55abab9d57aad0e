#pragma once

// "STACK:" and the bottom `stack_display_size` entries, x on the last line.
// Lowers `stack_display_size` to `stack_size` for good when it is larger.
// Of a long view only the entries that can stay on the screen are written;
// the screen ends as it would after writing them all.
void show_stack_view();
// The same view with every shown entry written: the reference that the
// shortened view must match.
void show_stack_view_in_full();
// What the stack view does to `stack_display_size`, for a pass that draws
// nothing.
void settle_stack_display_size();
