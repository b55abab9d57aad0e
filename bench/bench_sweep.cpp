// The runs of a sweep: a macro of 100 keys (an eighth-order RC ladder) run as
// a function of frequency over six decades, 145 points, as the word sweep
// runs it, and the Bode screen of the result drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/sweep_run.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "display/bode_view.h"
#include "macros/normalise_body.h"
#include "sweep/frequency_grid.h"
#include "sweep/response_curves.h"

namespace {

constexpr KeyCode kF1 = 0x3B;

std::string ladder() {
  std::string body = "2*pi;*i*4700*33e-9*>8;1+inv;";
  for (int stage = 2; stage <= 8; ++stage) body += "<8;1+inv;*";
  return body + "1*";
}

void BM_SweepOfAHundredKeys(benchmark::State& state) {
  reset_calc_state();
  allocate_arrays(10, 100);
  use_keyboard(std::make_unique<ScriptKeyboard>());
  MacroTable table;
  ChunkBuffer source(ChunkBuffer::kFileCapacity);
  source.AppendText(ladder());
  auto macro = std::make_unique<TMacro>();
  NormaliseBody(*macro, source, 0, source.size());
  table.macros[0] = std::move(macro);
  table.keys[0] = kF1;
  table.count = 1;
  const FrequencyRange range{1, 1e6};
  const std::vector<double> grid = log_grid(range, grid_points(range, 2 * kBodePlotColumns));

  for (auto _ : state) {
    const SweepRun run = run_sweep(table, kF1, grid, {});
    const ResponseCurves curves = response_curves(grid, run.responses);
    draw_bode_screen(screen(), {curves.frequency, curves.decibels, curves.degrees},
                     {"f1", SweepStage::kDone, run.responses.size(), 0}, {}, NumberStyle{});
    benchmark::DoNotOptimize(screen().cell(40, 10));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.size()));
  free_arrays();
}

}  // namespace

BENCHMARK(BM_SweepOfAHundredKeys)->Unit(benchmark::kMillisecond);
