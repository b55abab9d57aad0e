// Any bytes typed at the entry line, through the real command loop.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/command_loop.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "fuzz_support.h"
#include "macros/macro_table.h"

namespace {

// A recorded macro may call itself without end; the run stops after this many passes.
constexpr long kMaxPasses = 20000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Typed commands may write files (>>name); keep them out of the caller's folder.
  fuzz_support::enter_scratch_folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reset_calc_state();
  allocate_arrays(10, 100);
  use_keyboard(std::make_unique<fuzz_support::BoundedKeyboard>(
      std::string(reinterpret_cast<const char*>(data), size), kMaxPasses));
  MacroTable table;
  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  table.Release();
  return 0;
}
