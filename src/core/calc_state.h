#pragma once
// The calculator's one state: the stack, the memory registers, their sizes and
// the display and macro-play settings, with the small operations on them.

#include <optional>
#include <string_view>
#include <vector>

#include "core/complex.h"
#include "core/complex_stack.h"

// Neither array may hold more entries than this (16-byte entries in a block of
// at most 65,535 bytes).
inline constexpr int kMaxEntries = 4095;

inline constexpr double kPi = 3.141592653589793;
inline constexpr Complex kImaginaryUnit{0.0, 1.0};
// Divisors, logarithm arguments and power factors below this are refused.
inline constexpr double kDivisorThreshold = 1e-100;

enum class AngleMode { kDegrees = 0, kRadians = 1, kPiUnits = 2 };
// kEngineering: significant digits, a mantissa from 1 to below 1000 and an SI
// prefix; the words gen, fix and sci never choose it.
enum class NumberFormat { kGeneral = 0, kFixed = 1, kScientific = 2, kEngineering = 3 };
enum class MemDisplayMode { kPolar = 0, kCartesian = 1, kBoth = 2, kHidden = 3 };

struct CalcState {
  // Entry 0 is x, entry 1 y, entry 2 z. Always full: empty entries hold (0, 0).
  ComplexStack stack;
  std::vector<Complex> memory;
  int stack_size = 0;   // 0 while no stack exists
  int memory_size = 0;  // 0 while no memory exists
  int stack_display_size = 4;
  AngleMode angle_mode = AngleMode::kDegrees;
  int precision = 3;  // 1 to 13
  NumberFormat number_format = NumberFormat::kGeneral;
  bool show_complex = true;  // false: the real part only
  MemDisplayMode mem_display_mode = MemDisplayMode::kPolar;
  bool slow_macros = false;  // macros play one key at a time
};

extern CalcState calc;

// Puts the state back to its start values: no arrays, every setting at its default.
void reset_calc_state();

Complex& stack_x();

void stack_push(Complex v);
void stack_drop_y();
void stack_drop_x();
void clear_stack();
void clear_memory();
// Entries that a resize adds are (0, 0). False (and nothing changed) when the
// size is outside 1 to kMaxEntries.
bool resize_stack(int n);
bool resize_memory(int n);

// The integer argument of a command: the real part of x truncated toward zero,
// clamped to the 16-bit range.
int integer_from_x();
void set_precision_from_x();

// The >n and <n entries: text begins with '>' or '<', the register number follows.
void store_memory(std::string_view text);
void recall_memory(std::string_view text);

// The array whose size cannot be had (below 1 or above kMaxEntries).
enum class SizeRefusal { kStack, kMemory };
// Empty when both sizes can be had; otherwise the first that cannot, the
// stack's before the memory's. Nothing changes, so a caller can refuse before
// releasing.
std::optional<SizeRefusal> array_size_refusal(int stack_entries, int memory_registers);
// Releases both arrays and allocates new ones of the given sizes, all zeros.
// False when a size cannot be had (see array_size_refusal); then no array
// exists and both sizes are 0.
bool allocate_arrays(int stack_entries, int memory_registers);
// Releases whichever arrays exist; both sizes become 0.
void free_arrays();
