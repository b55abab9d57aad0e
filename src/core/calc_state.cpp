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
void clear_stack() { calc.stack.assign(calc.stack.size(), Complex{}); }

void clear_memory() { calc.memory.assign(calc.memory.size(), Complex{}); }

namespace {

// The register number of a >n or <n entry, if it names a register.
bool register_number(std::string_view text, int& n) {
  IntScanResult r = scan_int(text, 1);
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
  double re = calc.stack_size() > 0 ? stack_x().real() : 0.0;
  if (std::isnan(re)) return 0;
  if (re <= -32768.0) return -32768;
  if (re >= 32767.0) return 32767;
  return static_cast<int>(std::trunc(re));
}

void set_precision_from_x() {
  int p = integer_from_x();
  if (p < 1) p = 1;
  if (p > 13) p = 13;
  calc.precision = p;
}

void store_memory(std::string_view text) {
  int n = 0;
  if (register_number(text, n)) calc.memory.set(static_cast<std::size_t>(n), stack_x());
}

void recall_memory(std::string_view text) {
  int n = 0;
  if (register_number(text, n)) stack_push(calc.memory[n]);
}

bool allocate_arrays(int stack_entries, int memory_registers) {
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
