#include "core/calc_values.h"

#include <algorithm>

bool same_bits(const CalcValues& a, const CalcValues& b) {
  auto same = [](Complex x, Complex y) { return same_bits(x, y); };
  // The four-iterator std::equal also compares the lengths, so arrays of different sizes never
  // match.
  return std::equal(a.stack.begin(), a.stack.end(), b.stack.begin(), b.stack.end(), same) &&
         std::equal(a.memory.begin(), a.memory.end(), b.memory.begin(), b.memory.end(), same);
}

// Validates the two array sizes without changing any state.
std::optional<SizeRefusal> array_size_refusal(int stack_entries, int memory_registers) {
  // The stack is checked first, so it is the one reported when both sizes are out of range.
  if (stack_entries < 1 || stack_entries > kMaxEntries) return SizeRefusal::kStack;
  if (memory_registers < 1 || memory_registers > kMaxEntries) return SizeRefusal::kMemory;
  return std::nullopt;
}
