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

// The stack and memory words of the command table (app/command_table.h).
void push_copy_of_x();
void exchange_x_y();  // nothing without a y
void exchange_parts_of_x();
void clear_stack_and_memory();
// Each size from x: a size outside 1 to kMaxEntries changes nothing, and x
// stays when the size is below 1.
void set_stack_size_from_x();
void set_memory_size_from_x();
void push_stack_size();
void push_memory_size();

// The display words that take or give a number: the precision (clamped to 1
// to 13) and the number of stack entries shown (ignored below 1) from x, x
// dropped afterwards either way; each pushed.
void set_precision_from_x();
void set_stack_display_size_from_x();
void push_precision();
void push_stack_display_size();

// The >n and <n entries, given the text after '>' or '<': a register number.
void store_memory(std::string_view number);
void recall_memory(std::string_view number);

// Releases both arrays and allocates new ones of the given sizes, all zeros.
// False when a size cannot be had (see array_size_refusal); then no array
// exists and both sizes are 0.
bool allocate_arrays(int stack_entries, int memory_registers);
// Releases whichever arrays exist; both sizes become 0.
void free_arrays();
