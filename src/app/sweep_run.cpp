#include "app/sweep_run.h"

#include <limits>
#include <memory>

#include "app/command_loop.h"
#include "app/undo_steps.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "core/calc_state.h"
#include "macros/playback.h"
#include "sweep/response_curves.h"

namespace {

// A run read a key: its point has no value.
struct NoKeyInRun {};

class KeylessKeyboard final : public Keyboard {
 public:
  int read_byte() override { throw NoKeyInRun{}; }
  bool key_waiting() override { return false; }
};

// The user's keyboard, put aside while a run plays.
class KeyboardSetAside {
 public:
  KeyboardSetAside() : user_(exchange_keyboard(std::make_unique<KeylessKeyboard>())) {}
  ~KeyboardSetAside() { exchange_keyboard(std::move(user_)); }
  KeyboardSetAside(const KeyboardSetAside&) = delete;
  KeyboardSetAside& operator=(const KeyboardSetAside&) = delete;
  Keyboard& user() { return *user_; }

 private:
  std::unique_ptr<Keyboard> user_;
};

// The settings as the sweep found them, put back after each run and at the end.
class SettingsKept {
 public:
  SettingsKept() : settings_(calc.settings()), speed_(calc.macro_speed()) {}
  ~SettingsKept() { restore(); }
  SettingsKept(const SettingsKept&) = delete;
  SettingsKept& operator=(const SettingsKept&) = delete;
  void restore() const {
    calc.settings() = settings_;
    calc.macro_speed() = speed_;
  }

 private:
  DisplaySettings settings_;
  MacroSpeed speed_;
};

enum class RunEnd { kValue, kFailed, kStopped };

// How many passes of a run go by between looks at the user's keys.
constexpr int kPassesBetweenLooks = 256;

// The macro's play from its first key to its end, as the command loop plays
// it; a line that would end the loop ends the run without a value.
RunEnd play_macro(MacroTable& table, KeyCode key, Keyboard& user) {
  CommandLoopState state;
  state.play_ends_line = true;
  if (!StartMacro(table, key)) return RunEnd::kFailed;
  for (int pass = 1; state.pending_macro_key != 0 || MacroRunning(table); ++pass) {
    if (pass % kPassesBetweenLooks == 0 && flush_keyboard(user)) return RunEnd::kStopped;
    if (command_loop_pass(state, table)) return RunEnd::kFailed;
  }
  return RunEnd::kValue;
}

RunEnd run_at(MacroTable& table, KeyCode key, double frequency) {
  calc.slow_macros = false;
  stack_push({frequency, 0});
  KeyboardSetAside keys;
  try {
    return play_macro(table, key, keys.user());
  } catch (const NoKeyInRun&) {
    return RunEnd::kFailed;
  }
}

Complex response_left() {
  if (calc.stack_size() < 1 || !has_value(stack_x())) return {std::numeric_limits<double>::quiet_NaN(), 0.0};
  return stack_x();
}

}  // namespace

SweepRun run_sweep(MacroTable& table, KeyCode key, std::span<const double> frequencies,
                   const SweepProgress& progress) {
  SweepRun run;
  run.responses.reserve(frequencies.size());
  const SettingsKept settings;
  const PlaySetAside play(table);
  TrialValues trial;
  for (double frequency : frequencies) {
    trial.restart();
    settings.restore();
    const RunEnd end = run_at(table, key, frequency);
    table.StopPlay();
    if (end == RunEnd::kStopped) {
      run.stopped = true;
      break;
    }
    run.responses.push_back(end == RunEnd::kValue ? response_left()
                                                  : Complex{std::numeric_limits<double>::quiet_NaN(), 0.0});
    if (flush_keyboard()) {
      run.stopped = run.responses.size() < frequencies.size();
      break;
    }
    if (progress) progress(run.responses);
  }
  return run;
}
