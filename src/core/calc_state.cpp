/*
 * Holds the calculator's single global state and the operations that commands apply to it. Stack
 * words work through calc.stack's push, drop and set, and register words check their number
 * against the current memory size. The words that take an argument read it from x with
 * integer_from_x, then drop x.
 */
#include "core/calc_state.h"

#include <algorithm>
#include <cmath>

#include "core/number_scan.h"

CalcState calc;

void reset_calc_state() { calc = CalcState{}; }

const Complex& stack_x() { return calc.stack[0]; }
void set_stack_x(Complex v) { calc.stack.set(0, v); }

void stack_push(Complex v) { calc.stack.push(v); }
void stack_drop_y() { calc.stack.drop_y(); }
void stack_drop_x() { calc.stack.drop_x(); }
// Zeros every entry and keeps the size.
void clear_stack() { calc.stack.assign(calc.stack.size(), Complex{}); }

void clear_memory() { calc.memory.assign(calc.memory.size(), Complex{}); }

namespace {

void push_real(double v) { stack_push({v, 0.0}); }

// The register that number names, if it names one.
bool register_number(std::string_view number, int& n) {
  IntScanResult r = scan_int(number, 0);
  // Refuses numbers below 0 or at or above memory_size, so with no memory every number is refused.
  if (!r.ok || r.value < 0 || r.value >= calc.memory_size()) return false;
  n = static_cast<int>(r.value);
  return true;
}

}  // namespace

bool resize_stack(int n) {
  if (n < 1 || n > kMaxEntries) return false;
  calc.stack.resize(static_cast<std::size_t>(n));
  return true;
}
bool resize_memory(int n) {
  if (n < 1 || n > kMaxEntries) return false;
  calc.memory.resize(static_cast<std::size_t>(n));
  return true;
}

void settle_stack_display_size() {
  // Lowered to 0 it would be outside its range once a stack exists again.
  if (calc.stack_size() < 1) return;
  calc.stack_display_size = std::min(calc.stack_display_size, calc.stack_size());
}

int integer_from_x() {
  // With no stack the argument counts as 0; a NaN also gives 0.
  double re = calc.stack_size() > 0 ? stack_x().real() : 0.0;
  if (std::isnan(re)) return 0;
  if (re <= -32768.0) return -32768;
  if (re >= 32767.0) return 32767;
  // Example: 2.9 gives 2, -2.9 gives -2, 1e9 gives 32767.
  return static_cast<int>(std::trunc(re));
}

void push_copy_of_x() { stack_push(stack_x()); }

void exchange_x_y() {
  if (calc.stack_size() < 2) return;
  // x is saved first because set(0) overwrites it.
  const Complex x = calc.stack[0];
  calc.stack.set(0, calc.stack[1]);
  calc.stack.set(1, x);
}

// Example: 3 + 4i becomes 4 + 3i.
void exchange_parts_of_x() { set_stack_x({stack_x().imag(), stack_x().real()}); }

void clear_stack_and_memory() {
  clear_memory();
  clear_stack();
}

void set_stack_size_from_x() {
  int n = integer_from_x();
  // A size below 1 leaves x on the stack.
  if (n < 1) return;
  resize_stack(n);
  stack_drop_x();
}

void set_memory_size_from_x() {
  int n = integer_from_x();
  if (n < 1) return;
  resize_memory(n);
  stack_drop_x();
}

void push_stack_size() { push_real(calc.stack_size()); }
void push_memory_size() { push_real(calc.memory_size()); }

void set_precision_from_x() {
  int p = integer_from_x();
  if (p < 1) p = 1;
  // Example: x = 20.9 truncates to 20 and is clamped to 13.
  if (p > 13) p = 13;
  calc.precision = p;
  stack_drop_x();
}

void set_stack_display_size_from_x() {
  int n = integer_from_x();
  // x is dropped even when the value is ignored.
  if (n >= 1) calc.stack_display_size = n;
  stack_drop_x();
}

void push_precision() { push_real(calc.precision); }
void push_stack_display_size() { push_real(calc.stack_display_size); }

void store_memory(std::string_view number) {
  int n = 0;
  // Copies x into the register and leaves the stack as it was.
  if (register_number(number, n)) calc.memory.set(static_cast<std::size_t>(n), stack_x());
}

void recall_memory(std::string_view number) {
  int n = 0;
  if (register_number(number, n)) stack_push(calc.memory[n]);
}

bool allocate_arrays(int stack_entries, int memory_registers) {
  // Released first, so a refused size leaves no array and both sizes at 0.
  free_arrays();
  if (array_size_refusal(stack_entries, memory_registers)) return false;
  calc.stack.assign(static_cast<std::size_t>(stack_entries), Complex{});
  calc.memory.assign(static_cast<std::size_t>(memory_registers), Complex{});
  return true;
}

void free_arrays() {
  calc.stack.release();
  calc.memory.release();
}
