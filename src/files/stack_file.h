#pragma once
// The stack and memory file: >>name writes it, <<name and -s read it.

#include <string_view>

#include "core/calc_values.h"

// Writes the values. name is the text after ">>" as typed; leading blanks are
// not part of the file name. A file that cannot be written is reported and the
// old one stays.
void save_stack_memory_file(const CalcValues& values, std::string_view name);

// Replaces the values with the file's. name is the text after "<<" or "-s" as
// typed; true when the file was loaded.
bool load_stack_memory_file(CalcValues& values, std::string_view name);

// How a load ended. Every outcome but kLoaded has shown its message and waited
// for a key, and left the stack, the memory and their sizes as they were.
enum class StackFileLoad {
  kLoaded,
  kMissing,          // the file cannot be opened
  kNotStackFile,     // a folder, a FIFO, a device, or a first line without two numbers
  kSizesUnavailable  // a size below 1 or above kMaxEntries
};
StackFileLoad load_stack_memory_file_outcome(CalcValues& values, std::string_view name);
