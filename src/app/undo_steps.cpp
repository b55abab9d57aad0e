#include "app/undo_steps.h"

#include <new>

#include "console/tell_user.h"
#include "core/calc_state.h"
#include "core/value_history.h"

namespace {

// Never destroyed: the values may still change while the program ends.
ValueHistory& the_history = *new ValueHistory;
// The history that the values note their changes in: the run's, or a trial's
// for a while (TrialValues).
ValueHistory* history = &the_history;
Complex last_x{};
// The line running is one of a macro play, within the step the play makes.
bool line_in_play = false;

// Values put back whole may need memory; when it runs out the history is
// let go, not the run: undo then stops at the values as they are.
template <typename Act>
void keeping_the_run(Act act) {
  try {
    act();
  } catch (const std::bad_alloc&) {
    history->start(calc.values());
  }
  if (history->switched_off()) tell_and_wait({"Undo is off: memory ran out. ", kHitAnyKey});
}

}  // namespace

void start_undo_history() {
  history->start(calc.values());
  last_x = Complex{};
  line_in_play = false;
}

void end_undo_step() {
  history->end_step();
  line_in_play = false;
}

void begin_undo_line() {
  history->begin_line();
  line_in_play = true;
}

void undo_step() {
  keeping_the_run([] { line_in_play ? history->undo_line() : history->undo(); });
}

void redo_step() {
  keeping_the_run([] { line_in_play ? history->redo_line() : history->redo(); });
}

void remember_last_x(Complex x) { last_x = x; }

void push_last_x() { stack_push(last_x); }

namespace {

// A trial's history: room for the few changes of one run of a macro; a run
// that outgrows it keeps its values whole, as long plays do.
constexpr std::size_t kTrialBudget = 64 * 1024;
constexpr std::size_t kTrialChanges = 256;

}  // namespace

TrialValues::TrialValues()
    : start_(calc.values()),
      trial_(std::make_unique<ValueHistory>(kTrialBudget, kTrialChanges)),
      outer_(history),
      outer_last_x_(last_x),
      outer_line_in_play_(line_in_play) {
  history = trial_.get();
  history->start(calc.values());
}

TrialValues::~TrialValues() {
  put_back();
  history = outer_;
  history->follow(calc.values());
  last_x = outer_last_x_;
  line_in_play = outer_line_in_play_;
}

void TrialValues::restart() {
  put_back();
  history->start(calc.values());
  last_x = outer_last_x_;
  line_in_play = false;
}

// Unnoted: the values are taken off every history while they are put back.
void TrialValues::put_back() {
  calc.stack.log_to(nullptr);
  calc.memory.log_to(nullptr);
  calc.values() = start_;
}
