#include "files/stack_file_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/number_scan.h"

namespace {

// Longest record: tag, a four-digit index, two blanks and two values of at most
// 15 characters, a blank and the line end.
constexpr std::size_t kRecordBufferSize = 64;

bool is_digit_or_sign(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }

// The tag is the word before the index; the index may follow it directly.
std::size_t skip_tag(std::string_view line, std::size_t pos) {
  pos = skip_white_space(line, pos);
  while (pos < line.size() && !is_white_space(line[pos]) && !is_digit_or_sign(line[pos])) ++pos;
  return pos;
}

// A value as the C library reads "%lg": decimal, and also the inf and nan that
// the writer produces for non-finite values. text is NUL-terminated.
bool read_value(const std::string& text, std::size_t& pos, double& value) {
  const char* start = text.c_str() + pos;
  char* end = nullptr;
  value = std::strtod(start, &end);
  if (end == start) return false;
  pos += static_cast<std::size_t>(end - start);
  return true;
}

}  // namespace

std::string format_record(char tag, int index, Complex value) {
  char buffer[kRecordBufferSize];
  int n =
      std::snprintf(buffer, sizeof buffer, "%c%3d  %12.8e %12.8e\n", tag, index, value.real(), value.imag());
  if (n < 0) return {};
  return std::string(buffer, std::min(static_cast<std::size_t>(n), sizeof buffer - 1));
}

std::string format_stack_memory_file(const std::vector<Complex>& stack, const std::vector<Complex>& memory) {
  std::string text = std::to_string(stack.size()) + " " + std::to_string(memory.size()) + "\n";
  text.reserve(text.size() + (stack.size() + memory.size()) * 40);
  for (std::size_t i = 0; i < memory.size(); ++i) text += format_record('M', static_cast<int>(i), memory[i]);
  for (std::size_t i = 0; i < stack.size(); ++i) text += format_record('S', static_cast<int>(i), stack[i]);
  return text;
}

std::string format_stack_memory_file(const CalcValues& values) {
  return format_stack_memory_file(values.stack.values(), values.memory.values());
}

std::optional<ArraySizes> parse_header(std::string_view line) {
  IntScanResult stack = scan_int(line, 0);
  if (!stack.ok) return std::nullopt;
  IntScanResult memory = scan_int(line, stack.end);
  if (!memory.ok) return std::nullopt;
  return ArraySizes{static_cast<int>(stack.value), static_cast<int>(memory.value)};
}

std::optional<Complex> parse_record(std::string_view line) {
  IntScanResult index = scan_int(line, skip_tag(line, 0));
  if (!index.ok) return std::nullopt;
  // strtod needs a terminated text; a NUL byte in the line ends it there.
  std::string text(line);
  std::size_t pos = index.end;
  double re = 0.0, im = 0.0;
  if (!read_value(text, pos, re) || !read_value(text, pos, im)) return std::nullopt;
  return Complex(re, im);
}
