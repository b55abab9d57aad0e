#pragma once

#include "core/calc_values.h"
#include "core/display_settings.h"

// "MEMORY:" and the registers whose modulus is at least 1e-100, two to a line
// (the second from column 40), or one to a line when both forms are shown.
// Of a long list only the lines that can stay on the screen are written; the
// screen ends as it would after writing them all.
void show_memory_view(const CalcValues& values, const DisplaySettings& settings);
// The same view with every listed register written: the reference that the
// shortened view must match.
void show_memory_view_in_full(const CalcValues& values, const DisplaySettings& settings);
