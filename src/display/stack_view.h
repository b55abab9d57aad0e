#pragma once

#include "core/calc_values.h"
#include "core/display_settings.h"

// "STACK:" and the bottom `stack_display_size` entries (no more than the stack
// holds), x on the last line. The view only draws: lowering the setting to the
// stack size is a step of the command loop (settle_stack_display_size).
// Of a long view only the entries that can stay on the screen are written;
// the screen ends as it would after writing them all.
void show_stack_view(const CalcValues& values, const DisplaySettings& settings);
// How many entries the view shows: none without a stack.
int entries_shown(const CalcValues& values, const DisplaySettings& settings);
// The same view with every shown entry written: the reference that the
// shortened view must match.
void show_stack_view_in_full(const CalcValues& values, const DisplaySettings& settings);
