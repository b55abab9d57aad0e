// Any bytes as a macro file: loading never crashes, overruns or hangs, and
// leaves the table in a state the rest of the program can trust.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/keyboard.h"
#include "fuzz_support.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_table.h"

namespace {

// Aborts on any broken property, so the fuzzer records the input as a crash.
void check(bool ok) {
  if (!ok) abort();
}

}  // namespace

// Runs once before any input: the fixed file name then lands in a private folder, and a keyboard
// that answers every wait at once keeps any message shown while loading from blocking.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enter_scratch_folder();
  use_keyboard(std::make_unique<fuzz_support::AnyKey>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen("fuzz.mac", "wb");
  if (f == nullptr) abort();
  // An empty input still leaves an empty fuzz.mac, which the loader must take like any other file.
  if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
  std::fclose(f);

  MacroTable table;
  const int loaded = LoadMacroFile(table, "fuzz.mac");
  // The loader's return value must agree with the count it leaves in the table.
  check(loaded == table.count);
  check(table.count >= 0 && table.count <= MacroTable::kMaxMacros);
  check(table.text == nullptr && table.text_length == 0);
  check(table.current == -1 && table.call_stack.empty() && !table.lists_built);
  check(table.saved);
  // Counted with each CR LF as one character, as the reader counts; past kMaxMacroFileText the
  // load must keep no macros and no file name.
  const bool too_long = fuzz_support::text_length_as_read({reinterpret_cast<const char*>(data), size}) >
                        static_cast<std::size_t>(kMaxMacroFileText);
  check(table.file_name == (too_long ? "" : "fuzz.mac"));
  if (too_long) check(table.count == 0);
  // Each loaded slot holds a macro whose body has from 1 to kMaxMacroFileText characters.
  for (int i = 0; i < table.count; ++i) {
    const TMacro* macro = table.macros[static_cast<std::size_t>(i)].get();
    check(macro != nullptr && macro->length() > 0 && macro->length() <= kMaxMacroFileText);
  }
  return 0;
}
