// The cost of working out a frame: a whole screen drawn on a clear terminal,
// and the common case of one character typed on the entry line.

#include <benchmark/benchmark.h>

#include "console/frame_writer.h"
#include "console/screen.h"

namespace {

Screen full_screen() {
  Screen s;
  s.write("\nh or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)\n");
  s.write("MEMORY:\n");
  for (int i = 0; i < 8; ++i) s.write("12: (1.23e+04, -5.6) = 1.23e+04 @ -0.026 degrees\n");
  s.write("STACK:\n");
  for (int i = 0; i < 10; ++i) s.write("(123.456, -78.9) = 146.5 @ -32.59 degrees\n");
  return s;
}

void BM_FirstFrameOfAFullScreen(benchmark::State& state) {
  Screen s = full_screen();
  std::size_t bytes = 0;
  for (auto _ : state) {
    FrameWriter w;
    std::string frame = w.frame(s);
    bytes = frame.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FirstFrameOfAFullScreen);

void BM_OneCharacterTyped(benchmark::State& state) {
  Screen s = full_screen();
  FrameWriter w;
  w.frame(s);
  char c = '0';
  for (auto _ : state) {
    s.put(c);
    s.move_to(1, s.row());
    c = c == '9' ? '0' : static_cast<char>(c + 1);
    std::string frame = w.frame(s);
    benchmark::DoNotOptimize(frame);
  }
}
BENCHMARK(BM_OneCharacterTyped);

}  // namespace
