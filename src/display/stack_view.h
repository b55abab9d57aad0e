#pragma once

// "STACK:" and the bottom `stack_display_size` entries, x on the last line.
// Lowers `stack_display_size` to `stack_size` for good when it is larger.
void show_stack_view();
