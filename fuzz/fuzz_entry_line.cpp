// Any bytes typed at the entry line, through the real command loop.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "core/command_loop.h"
#include "macros/macro_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Typed commands may write files (>>name); keep them out of the caller's folder.
  char dir[] = "/tmp/pelmora-fuzz-XXXXXX";
  if (mkdtemp(dir) != nullptr && chdir(dir) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reset_calc_state();
  allocate_arrays(10, 100);
  use_keyboard(std::make_unique<ScriptKeyboard>(std::string(reinterpret_cast<const char*>(data), size)));
  MacroTable table;
  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  return 0;
}
