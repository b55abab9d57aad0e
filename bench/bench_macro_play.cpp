// Keys per second of fast macro play through the real command loop: a long
// macro of arithmetic entry lines, started as a macro key would start it and
// run to its end. Fast play draws nothing and reads no keyboard until the
// macro is done.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/command_loop.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macros/normalise_body.h"
#include "macros/playback.h"

namespace {

constexpr KeyCode kF1 = 0x3B;

// About 32,000 characters, as much as a macro file can hold.
std::string arithmetic_lines() {
  const std::string lines = "12.5;3.75+2,1*4d30/0.5_1e3;xy;>3;<3+";
  std::string body;
  while (body.size() + lines.size() < 32000) body += lines;
  return body;
}

void BM_FastMacroPlay(benchmark::State& state) {
  reset_calc_state();
  allocate_arrays(10, 100);
  MacroTable table;
  ChunkBuffer source(ChunkBuffer::kFileCapacity);
  source.AppendText(arithmetic_lines());
  auto macro = std::make_unique<TMacro>();
  const int length = NormaliseBody(*macro, source, 0, source.size()).value_or(0);
  table.macros[0] = std::move(macro);
  table.keys[0] = kF1;
  table.count = 1;

  for (auto _ : state) {
    use_keyboard(std::make_unique<ScriptKeyboard>());
    StartMacro(table, kF1);
    try {
      command_loop(table);  // ends when the keyboard has no key after the macro
    } catch (const ScriptExhausted&) {
    }
  }
  state.SetItemsProcessed(state.iterations() * length);
  state.counters["keys_per_second"] =
      benchmark::Counter(static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate);
  free_arrays();
}

}  // namespace

BENCHMARK(BM_FastMacroPlay)->Unit(benchmark::kMillisecond);
