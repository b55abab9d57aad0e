// What undo costs where it costs most: clearall of the largest arrays, every
// entry filled, then undo (the step keeps both arrays whole); and a step that
// changes x, then undo.

#include <benchmark/benchmark.h>

#include "app/undo_steps.h"
#include "core/calc_state.h"

namespace {

void fill_largest_arrays() {
  reset_calc_state();
  allocate_arrays(kMaxEntries, kMaxEntries);
  for (std::size_t i = 0; i < kMaxEntries; ++i) {
    calc.stack.set(i, {i + 0.5, -1.0 * i});
    calc.memory.set(i, {-1.0 * i, i + 0.25});
  }
  start_undo_history();
}

void BM_ClearallThenUndo(benchmark::State& state) {
  fill_largest_arrays();
  for (auto _ : state) {
    clear_memory();
    clear_stack();
    end_undo_step();
    undo_step();
    benchmark::DoNotOptimize(calc.memory[kMaxEntries - 1]);
  }
  if (calc.memory[kMaxEntries - 1] != Complex(-4094.0, 4094.25)) state.SkipWithError("undo lost the memory");
}
BENCHMARK(BM_ClearallThenUndo)->Unit(benchmark::kMicrosecond);

void BM_ChangeXThenUndo(benchmark::State& state) {
  fill_largest_arrays();
  for (auto _ : state) {
    set_stack_x(stack_x() * 2.0);
    end_undo_step();
    undo_step();
    benchmark::DoNotOptimize(stack_x());
  }
}
BENCHMARK(BM_ChangeXThenUndo);

}  // namespace
