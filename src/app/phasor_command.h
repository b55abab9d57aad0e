#pragma once
// The word phasor: the stack entries that the calculator screen shows, drawn
// as a phasor diagram until a key is hit.

#include <vector>

#include "core/calc_state.h"
#include "display/number_format.h"
#include "math/complex.h"

// The entries the stack view shows, x first.
std::vector<Complex> shown_stack_entries(const CalcState& state);

// Draws the diagram in the characters the terminal shows and waits for one
// key, which is read whole and not run. Keys come from the keyboard, never
// from a playing macro.
void show_phasor_diagram(const std::vector<Complex>& entries, const NumberStyle& style);
