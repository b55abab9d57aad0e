#pragma once
// The word sweep: y is the start frequency and x the stop frequency in Hz.
// It asks for a macro key, runs the macro for each frequency of a
// logarithmic grid between them (app/sweep_run.h) and shows the response as
// a Bode plot with a marker (sweep/bode_dialogue.h). Enter there pushes the
// marker's frequency and then H, as one step of undo; Esc or q change nothing.

#include "macros/macro_table.h"

void sweep_command(MacroTable& table);
