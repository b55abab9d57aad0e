#pragma once
// The calculator's one state and the small operations on it. Only core, the
// app layer and start-up name it; the subsystems and views are handed the
// part they need (core/calc_state_type.h).

#include <string_view>

#include "core/calc_state_type.h"
#include "math/complex.h"
#include "math/math_constants.h"

extern CalcState calc;

// Puts the state back to its start values: no arrays, every setting at its default.
void reset_calc_state();

const Complex& stack_x();
void set_stack_x(Complex v);

void stack_push(Complex v);
void stack_drop_y();
void stack_drop_x();
void clear_stack();
void clear_memory();
// Entries that a resize adds are (0, 0). False (and nothing changed) when the
// size is outside 1 to kMaxEntries.
bool resize_stack(int n);
bool resize_memory(int n);

// Lowers stack_display_size to stack_size when it is larger, for good: after
// the stack has shrunk and grown again the setting stays at the smaller size.
// The command loop does it before each screen it draws (or lets off unseen).
// Nothing without a stack.
void settle_stack_display_size();

// The integer argument of a command: the real part of x truncated toward zero,
// clamped to the 16-bit range.
int integer_from_x();
void set_precision_from_x();

// The >n and <n entries: text begins with '>' or '<', the register number follows.
void store_memory(std::string_view text);
void recall_memory(std::string_view text);

// Releases both arrays and allocates new ones of the given sizes, all zeros.
// False when a size cannot be had (see array_size_refusal); then no array
// exists and both sizes are 0.
bool allocate_arrays(int stack_entries, int memory_registers);
// Releases whichever arrays exist; both sizes become 0.
void free_arrays();
