#pragma once
// One stack entry and one memory register as the calculator screen writes them.

#include "core/calc_values.h"
#include "core/display_settings.h"
#include "math/complex.h"

// The cartesian and polar forms (or the real part alone), then a line end.
void show_stack_entry(Complex z, const DisplaySettings& settings);
// Register i in the form `mem_display_mode` selects, at the cursor, without a
// line end. In the mode showing both forms the polar form starts at column 40
// when the cartesian text ends left of it.
void show_one_memory(int i, const CalcValues& values, const DisplaySettings& settings);
