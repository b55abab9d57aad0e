// Builds a macro table from fuzzed bodies, runs the call check and plays the
// first macro fast through the real command loop.
//
// Input: entries separated by the byte 0xFF; the first byte of an entry is the
// key code, the rest the macro source. Messages and pauses are answered from
// a small supply of keys; the loop is cut off after a fixed number of passes,
// since macros can ask for work without practical end (a chain of macros that
// each call the next one twice).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/command_loop.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "fuzz_support.h"
#include "macros/call_check_report.h"
#include "macros/normalise_body.h"
#include "macros/playback.h"

namespace {

constexpr long kMaxPasses = 2000;

void add_entry(MacroTable& table, std::string_view entry) {
  if (entry.empty() || table.count >= MacroTable::kMaxMacros) return;
  ChunkBuffer text(ChunkBuffer::kFileCapacity);
  text.AppendText(entry.substr(1));
  auto macro = std::make_unique<TMacro>();
  if (NormaliseBody(*macro, text, 0, text.size()).value_or(0) == 0) return;
  const auto slot = static_cast<std::size_t>(table.count++);
  table.macros[slot] = std::move(macro);
  table.keys[slot] = static_cast<KeyCode>(entry[0]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Bodies may hold commands that write files; keep them out of the way.
  fuzz_support::enter_scratch_folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  reset_calc_state();
  allocate_arrays(10, 100);
  use_keyboard(std::make_unique<fuzz_support::BoundedKeyboard>(std::string(64, ' '), kMaxPasses));

  MacroTable table;
  while (!input.empty()) {
    const std::size_t end = input.find('\xff');
    add_entry(table, input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }

  try {
    CheckCircular(table);
    if (table.count > 0) {
      StartMacro(table, table.keys[0]);
      command_loop(table);
    }
  } catch (const ScriptExhausted&) {
  }
  table.Release();
  free_arrays();
  return 0;
}
