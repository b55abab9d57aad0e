#pragma once
// The values the calculator computes with: the stack, the memory registers
// and their sizes. One value type, apart from the settings that say how they
// are shown: it can be copied, compared and written out whole (the stack and
// memory file, files/stack_file_format.h).

#include <optional>
#include <vector>

#include "core/complex_stack.h"
#include "core/memory_registers.h"
#include "math/complex.h"

// Neither array may hold more entries than this (16-byte entries in a block of
// at most 65,535 bytes).
inline constexpr int kMaxEntries = 4095;

struct CalcValues {
  // Entry 0 is x, entry 1 y, entry 2 z. Always full: empty entries hold (0, 0).
  ComplexStack stack;
  MemoryRegisters memory;

  // The sizes are what the arrays hold, so they cannot drift apart from them:
  // 0 while no stack or no memory exists.
  int stack_size() const { return static_cast<int>(stack.size()); }
  int memory_size() const { return static_cast<int>(memory.size()); }

  friend bool operator==(const CalcValues&, const CalcValues&) = default;
};

// Equal bit for bit, entry by entry, sizes included: what == cannot tell
// apart (NaN, -0) differs here.
bool same_bits(const CalcValues& a, const CalcValues& b);

// The array whose size cannot be had (below 1 or above kMaxEntries).
enum class SizeRefusal { kStack, kMemory };
// Empty when both sizes can be had; otherwise the first that cannot, the
// stack's before the memory's. Nothing changes, so a caller can refuse before
// releasing.
std::optional<SizeRefusal> array_size_refusal(int stack_entries, int memory_registers);
