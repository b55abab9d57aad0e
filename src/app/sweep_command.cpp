/*
 * Runs the sweep word. y and x give the frequency range, the user is asked for a macro key, and
 * the macro runs over a logarithmic grid while progress is drawn. The finished curves go to the
 * Bode dialogue, and a pick there pushes its frequency and then its response. A stack with no
 * range is refused, and a declined key or an unpicked dialogue leaves the stack alone.
 */
#include "app/sweep_command.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/sweep_run.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "display/bode_view.h"
#include "sweep/bode_dialogue.h"
#include "sweep/frequency_grid.h"
#include "sweep/response_curves.h"
#include "sweep/sweep_key.h"

namespace {

// A sweep that takes longer than this shows how far it has come, this often.
constexpr std::chrono::milliseconds kProgressInterval{200};

std::optional<FrequencyRange> swept_range() {
  // With fewer than two entries there is no range; stack[1] is y, the start, and stack[0] is x,
  // the stop.
  if (calc.stack_size() < 2) return std::nullopt;
  return frequency_range(calc.stack[1], calc.stack[0]);
}

// Counts the responses for which has_value is false, which the title reports as gaps.
std::size_t gaps_in(std::span<const Complex> responses) {
  return static_cast<std::size_t>(
      std::count_if(responses.begin(), responses.end(), [](Complex h) { return !has_value(h); }));
}

// Draws the points run so far now and then, so that a long sweep is seen
// to go on and can be stopped with what it has done.
class ProgressShown {
 public:
  ProgressShown(std::span<const double> grid, std::string_view key_name) : grid_(grid), key_name_(key_name) {}

  void operator()(std::span<const Complex> responses) {
    const auto now = std::chrono::steady_clock::now();
    // Draws at most once every 200 ms. The first draw waits a full interval after construction, so
    // a sweep whose points all finish within 200 ms is never drawn mid-run.
    if (now < next_) return;
    next_ = now + kProgressInterval;
    const ResponseCurves curves = response_curves(grid_, responses);
    draw_bode_screen(screen(), {curves.frequency, curves.decibels, curves.degrees},
                     {key_name_, SweepStage::kRunning, responses.size(), gaps_in(responses)}, {},
                     number_style(calc), keyboard().character_set());
    show_screen_now();
  }

 private:
  std::span<const double> grid_;
  std::string_view key_name_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now() + kProgressInterval;
};

}  // namespace

void sweep_command(MacroTable& table) {
  const std::optional<FrequencyRange> range = swept_range();
  if (!range) {
    refuse_sweep_range();
    return;
  }
  const std::optional<KeyCode> key = ask_sweep_key(table);
  if (!key) return;
  const std::string key_name = sweep_key_name(*key);
  const std::vector<double> grid = log_grid(*range, grid_points(*range, 2 * kBodePlotColumns));
  ProgressShown progress(grid, key_name);
  const SweepRun run = run_sweep(table, *key, grid, std::ref(progress));
  const ResponseCurves curves = response_curves(grid, run.responses);
  const BodeTitle title{key_name, run.stopped ? SweepStage::kStopped : SweepStage::kDone,
                        run.responses.size(), gaps_in(run.responses)};
  const std::optional<SweepPick> pick = run_bode_dialogue(curves, title, number_style(calc));
  if (!pick) return;
  // The frequency goes first, so the response ends up in x.
  stack_push({pick->frequency, 0});
  stack_push(pick->response);
}
