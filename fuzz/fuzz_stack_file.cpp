// The stack and memory file reader on any bytes: it must never crash, hang or
// leave the calculator without arrays, and a refused file changes nothing.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "files/stack_file.h"
#include "files/stack_file_format.h"

namespace {

// The input lives in an anonymous in-memory file, opened by name through /proc,
// so nothing is left on disk however the run ends.
const std::string& scratch_path() {
  static const int fd = ::memfd_create("stack-file", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0) std::abort();
  return path;
}

void write_scratch(const void* data, std::size_t size) {
  int fd = std::stoi(scratch_path().substr(14));
  if (::ftruncate(fd, 0) != 0) std::abort();
  if (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
}

void require(bool ok) {
  if (!ok) __builtin_trap();
}

void require_arrays_exist() {
  require(calc.stack_size() >= 1 && calc.stack_size() <= kMaxEntries);
  require(calc.memory_size() >= 1 && calc.memory_size() <= kMaxEntries);
  require(calc.stack.size() == static_cast<std::size_t>(calc.stack_size()));
  require(calc.memory.size() == static_cast<std::size_t>(calc.memory_size()));
}

StackFileLoad load_scratch() {
  // Keys for any message that waits; running out would end the run.
  use_keyboard(std::make_unique<ScriptKeyboard>(std::string(4, 'k')));
  return load_stack_memory_file_outcome(calc.values(), scratch_path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reset_calc_state();
  require(allocate_arrays(10, 100));
  calc.stack.set(0, Complex(1, 2));
  write_scratch(data, size);

  StackFileLoad outcome = load_scratch();
  require_arrays_exist();
  if (outcome != StackFileLoad::kLoaded) {
    require(calc.stack_size() == 10 && calc.memory_size() == 100 && calc.stack[0] == Complex(1, 2));
    return 0;
  }

  // What was loaded saves and loads again to the same sizes.
  int stack_size = calc.stack_size(), memory_size = calc.memory_size();
  std::string text = format_stack_memory_file(calc.stack, calc.memory);
  write_scratch(text.data(), text.size());
  require(load_scratch() == StackFileLoad::kLoaded);
  require(calc.stack_size() == stack_size && calc.memory_size() == memory_size);
  return 0;
}
