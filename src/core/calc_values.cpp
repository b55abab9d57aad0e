#include "core/calc_values.h"

std::optional<SizeRefusal> array_size_refusal(int stack_entries, int memory_registers) {
  if (stack_entries < 1 || stack_entries > kMaxEntries) return SizeRefusal::kStack;
  if (memory_registers < 1 || memory_registers > kMaxEntries) return SizeRefusal::kMemory;
  return std::nullopt;
}
