// Every math command on arbitrary operand bits (infinities, NaNs, subnormals,
// the ends of the range) and on stacks of one to four entries: no crash, no
// undefined behaviour, and the stack keeps its size.
//
// Input: one byte choosing the command, one byte choosing the stack size,
// then up to three operands as pairs of raw 64-bit doubles.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"

namespace {

const char* const kWords[] = {"*",    "/",    "+",    "_",    "pow",  "||",   "ytodelta", "deltatoy",
                              "dtoa", "rtoa", "ptos", "stos", "sin",  "cos",  "tan",      "sinh",
                              "cosh", "tanh", "asin", "acos", "atan", "ln",   "log",      "db",
                              "exp",  "sqr",  "sqrt", "inv",  "cs",   "conj", "re",       "im",
                              "abs",  "arg",  "argd", "argp", "dr",   "rd"};

double read_double(const uint8_t*& data, size_t& size) {
  double v = 0.0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const char* word = kWords[data[0] % (sizeof kWords / sizeof kWords[0])];
  int entries = 1 + data[1] % 4;
  data += 2;
  size -= 2;

  reset_calc_state();
  // One key, for the refusal message if the guard refuses.
  use_keyboard(std::make_unique<ScriptKeyboard>("x"));
  if (!allocate_arrays(entries, 1)) __builtin_trap();
  for (int i = 0; i < entries && i < 3; ++i) {
    double re = read_double(data, size);
    double im = read_double(data, size);
    calc.stack.set(i, Complex{re, im});
  }
  if (!run_math_command(word)) __builtin_trap();
  if (calc.stack_size() != entries || calc.stack.size() != static_cast<size_t>(entries)) __builtin_trap();
  return 0;
}
