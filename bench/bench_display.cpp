// Time to turn numbers into text and to draw a whole calculator screen.

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <vector>

#include "console/console.h"
#include "console/frame_writer.h"
#include "core/calc_state.h"
#include "display/draw_screen.h"
#include "display/number_format.h"
#include "display/phasor_view.h"
#include "macros/macro_screen.h"
#include "macros/macro_table.h"

namespace {

// The entries a stack view of four shows, x first.
std::vector<Complex> shown_entries() {
  std::vector<Complex> entries;
  for (std::size_t i = 0; i < 4; ++i) entries.push_back(calc.stack[i]);
  return entries;
}

void set_format(NumberFormat number_format, int precision) {
  reset_calc_state();
  calc.number_format = number_format;
  calc.precision = precision;
}

// Arguments: value index, number format, precision.
constexpr double kValues[] = {1234.5678, 1.0 / 3, 1e-300, 1.7976931348623157e308, 5e-324, 1e300, 1.5};

void BM_format_number(benchmark::State& state) {
  set_format(static_cast<NumberFormat>(state.range(1)), static_cast<int>(state.range(2)));
  const double v = kValues[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(format_number(v, calc.settings()));
}
BENCHMARK(BM_format_number)
    ->ArgNames({"value", "format", "P"})
    ->Args({0, 0, 3})   // 1234.5678, general
    ->Args({1, 0, 13})  // 1/3, general, all digits
    ->Args({1, 2, 3})   // 1/3, scientific
    ->Args({2, 0, 3})   // 1e-300: a long exact expansion
    ->Args({3, 1, 3})   // the largest double in fixed notation: 309 digits
    ->Args({4, 2, 3})   // the smallest subnormal: 751 digits
    ->Args({2, 2, 13})  // 1e-300, scientific, all digits
    ->Args({5, 0, 3})   // 1e300, general
    ->Args({6, 0, 3})   // 1.5, an exact short decimal
    ->Args({5, 1, 3})   // 1e300 in fixed notation: 301 digits
    // Engineering notation beside scientific, value for value.
    ->Args({0, 2, 3})   // 1234.5678, scientific
    ->Args({0, 3, 3})   // 1234.5678, engineering: 1.23k
    ->Args({1, 3, 3})   // 1/3, engineering
    ->Args({1, 3, 13})  // 1/3, engineering, all digits
    ->Args({2, 3, 13})  // 1e-300, engineering, all digits
    ->Args({4, 3, 3})   // the smallest subnormal, engineering
    ->Args({6, 3, 3});  // 1.5, engineering

void BM_format_stack_entry(benchmark::State& state) {
  set_format(NumberFormat::kGeneral, 3);
  const Complex z{3.25, -4.5};
  for (auto _ : state)
    benchmark::DoNotOptimize(format_cartesian(z, calc.settings()) + " = " + format_polar(z, calc.settings()));
}
BENCHMARK(BM_format_stack_entry);

void BM_format_stack_entry_engineering(benchmark::State& state) {
  set_format(NumberFormat::kEngineering, 3);
  const Complex z{3.25, -4.5};
  for (auto _ : state)
    benchmark::DoNotOptimize(format_cartesian(z, calc.settings()) + " = " + format_polar(z, calc.settings()));
}
BENCHMARK(BM_format_stack_entry_engineering);

// Arguments: entries drawn. The diagram of a balanced three-phase set, and of
// a full view of stack entries at many angles.
void BM_draw_phasor_diagram(benchmark::State& state) {
  std::vector<Complex> entries;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) entries.push_back(std::polar(1.0 + i, -2 * kPi * i / count));
  Screen screen;
  for (auto _ : state) {
    draw_phasor_diagram(screen, entries, NumberStyle{});
    benchmark::DoNotOptimize(screen);
  }
}
BENCHMARK(BM_draw_phasor_diagram)->Arg(3)->Arg(4)->Arg(20);

// The bytes of the frame that takes the terminal from the calculator screen
// to the diagram of a three-phase set, and back.
void BM_phasor_frame_bytes(benchmark::State& state) {
  reset_calc_state();
  allocate_arrays(10, 100);
  for (int i = 0; i < 3; ++i) calc.stack.set(static_cast<std::size_t>(i), std::polar(230.0, -2 * kPi * i / 3));
  MacroTable table;
  std::size_t to_diagram = 0;
  std::size_t back = 0;
  for (auto _ : state) {
    FrameWriter writer;
    draw_screen(table, calc);
    writer.frame(screen());
    draw_phasor_diagram(screen(), shown_entries(), number_style(calc));
    to_diagram = writer.frame(screen()).size();
    draw_screen(table, calc);
    back = writer.frame(screen()).size();
  }
  state.counters["to_diagram_bytes"] = static_cast<double>(to_diagram);
  state.counters["back_bytes"] = static_cast<double>(back);
  free_arrays();
}
BENCHMARK(BM_phasor_frame_bytes);

// Arguments: number of non-zero memory registers, stack entries shown.
void BM_draw_screen(benchmark::State& state) {
  reset_calc_state();
  allocate_arrays(100, 100);
  for (int i = 0; i < state.range(0); ++i) calc.memory.set(i, {std::sqrt(i + 2.0), -1.0 / (i + 3)});
  for (int i = 0; i < 100; ++i) calc.stack.set(i, {i * 1.5, std::sin(i)});
  calc.stack_display_size = static_cast<int>(state.range(1));
  MacroTable table;
  for (auto _ : state) draw_screen(table, calc);
  free_arrays();
}
BENCHMARK(BM_draw_screen)
    ->ArgNames({"registers", "shown"})
    ->Args({0, 4})       // the start screen
    ->Args({10, 8})      // a busy screen that still fits
    ->Args({100, 100});  // every register and entry: the screen scrolls

// Arguments: memory registers, how many of them are non-zero. The stack of
// 10 shows 4 entries. From the draw to the bytes of the frame that a
// terminal is sent, as after a command like +.
void BM_draw_screen_and_frame(benchmark::State& state) {
  reset_calc_state();
  allocate_arrays(10, static_cast<int>(state.range(0)));
  for (int i = 0; i < state.range(1); ++i) calc.memory.set(i, {std::sqrt(i + 2.0), -1.0 / (i + 3)});
  for (int i = 0; i < 10; ++i) calc.stack.set(i, {i * 1.5, std::sin(i)});
  MacroTable table;
  FrameWriter writer;
  int step = 0;
  for (auto _ : state) {
    calc.stack.set(0, {++step * 0.5, 1.0});  // each pass shows a new x
    draw_screen(table, calc);
    benchmark::DoNotOptimize(writer.frame(screen()));
  }
  free_arrays();
}
BENCHMARK(BM_draw_screen_and_frame)
    ->ArgNames({"memory", "non_zero"})
    ->Args({100, 0})       // the default sizes
    ->Args({4095, 0})      // -a4095:4095, every register zero
    ->Args({4095, 4095});  // every register listed: only the last lines can show

}  // namespace
