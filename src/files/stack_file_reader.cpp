/*
 * Reads a stack and memory file's lines through a LineReader without touching the calculator.
 * read_stack_file_header must be called first, since it takes the first line.
 * read_stack_file_records then reads the lines after it, and values_of_records turns those records
 * into calculator values.
 */
#include "files/stack_file_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/calc_values.h"

namespace {

bool size_fits(int n) { return n >= 1 && n <= kMaxEntries; }

// The next record, or nothing at the end of the file or at a line that cannot
// be read; an overlong line is one that cannot be read.
std::optional<Complex> next_record(LineReader& lines, std::string& line) {
  if (lines.next(line) != LineReader::Result::kLine) return std::nullopt;
  return parse_record(line);
}

}  // namespace

std::optional<ArraySizes> read_stack_file_header(LineReader& lines) {
  std::string line;
  if (lines.next(line) != LineReader::Result::kLine) return std::nullopt;
  return parse_header(line);
}

StackFileRecords read_stack_file_records(LineReader& lines, ArraySizes sizes) {
  StackFileRecords records;
  // Sizes out of range give empty arrays before anything is allocated.
  if (!size_fits(sizes.stack_entries) || !size_fits(sizes.memory_registers)) return records;
  records.memory.assign(static_cast<std::size_t>(sizes.memory_registers), Complex{});
  records.stack.assign(static_cast<std::size_t>(sizes.stack_entries), Complex{});

  std::vector<Complex*> slots;
  slots.reserve(records.memory.size() + records.stack.size());
  for (Complex& v : records.memory) slots.push_back(&v);
  for (Complex& v : records.stack) slots.push_back(&v);

  std::string line;
  for (Complex* slot : slots) {
    std::optional<Complex> value = next_record(lines, line);
    // The first missing or unreadable line ends the reading, and every slot after it keeps (0, 0).
    if (!value) break;
    *slot = *value;
  }
  return records;
}

CalcValues values_of_records(StackFileRecords records) {
  CalcValues values;
  values.stack.assign(records.stack.size(), Complex{});
  for (std::size_t i = 0; i < records.stack.size(); ++i) values.stack.set(i, records.stack[i]);
  values.memory.assign(std::move(records.memory));
  return values;
}
