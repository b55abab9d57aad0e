#pragma once
// The text of the stack and memory file: a header line "S M", then one line per
// memory register and one per stack entry, each value with 9 significant digits.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_values.h"
#include "math/complex.h"

struct ArraySizes {
  int stack_entries = 0;
  int memory_registers = 0;
};

// One record line with its line end: tag letter, index, real and imaginary part.
std::string format_record(char tag, int index, Complex value);

// The whole file for these arrays; the header holds their sizes.
std::string format_stack_memory_file(const std::vector<Complex>& stack, const std::vector<Complex>& memory);
// The whole file for the calculator's values.
std::string format_stack_memory_file(const CalcValues& values);

// The two sizes of a header line, or nothing when it does not start with two
// decimal integers. The sizes are not checked against any limit here.
std::optional<ArraySizes> parse_header(std::string_view line);

// The two values of a record line, or nothing when they cannot be read. The
// tag and the index only have to be there: lines are placed by their position.
std::optional<Complex> parse_record(std::string_view line);
