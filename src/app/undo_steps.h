#pragma once
// Undo, redo and last x for the run: the command loop says where a step and
// a line begin, the values note their own changes (core/value_history), and
// the commands undo, redo and lastx act on them. The settings, the macros and
// the files written are not part of a step.

#include "math/complex.h"

// Forgets every step and the last x: the values as they are now are where
// undo stops.
void start_undo_history();
// The command loop's pass begins with no macro playing: the step before ends.
void end_undo_step();
// The command loop's pass begins within a step: a line of a macro play.
void begin_undo_line();

// Put the values back as before the last step, or apply again the last step
// undone; with none, nothing changes. A line of a macro play takes back (or
// applies again) the play's last line instead, as it did while the macro was
// recorded. When memory ran out and undo is off, the user is told so.
void undo_step();
void redo_step();

// x, just before a command that takes it as an operand runs.
void remember_last_x(Complex x);
// Pushes the x that the last command taking x as an operand found.
void push_last_x();
