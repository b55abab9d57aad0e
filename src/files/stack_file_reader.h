#pragma once
// Reading the stack and memory file from an open file, without touching the
// calculator: the loader decides what the result changes.

#include <optional>
#include <vector>

#include "core/calc_values.h"
#include "files/line_reader.h"
#include "files/stack_file_format.h"
#include "math/complex.h"

struct StackFileRecords {
  std::vector<Complex> memory;
  std::vector<Complex> stack;
};

// The sizes from the first line, or nothing when it holds no two numbers.
std::optional<ArraySizes> read_stack_file_header(LineReader& lines);

// The values for arrays of these sizes (each 1 to kMaxEntries; anything else
// gives empty arrays). Lines go by position: the first memory_registers lines to
// the memory, the next stack_entries to the stack. Reading stops at the end of
// the file, at a line whose values cannot be read, or after the last line
// needed; every register and entry not filled by then is (0, 0).
StackFileRecords read_stack_file_records(LineReader& lines, ArraySizes sizes);

// The values that a file's records stand for (its sizes checked already: the
// records hold as many entries and registers as the sizes say).
CalcValues values_of_records(StackFileRecords records);
