#pragma once
// The line that names an array size that cannot be had.

#include "core/calc_values.h"

// Writes "   ccc" (the stack) or "   mmm" (the memory) and a line end.
void write_size_refusal(SizeRefusal refusal);
