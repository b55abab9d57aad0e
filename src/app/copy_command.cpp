/*
 * Sends x, written as entry-line text, to the keyboard's clipboard.
 */
#include "app/copy_command.h"

#include "console/console.h"
#include "core/calc_state.h"
#include "core/entry_text.h"

void copy_x_to_clipboard() { keyboard().copy_to_clipboard(entry_text(stack_x())); }
