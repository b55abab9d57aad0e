#include "app/undo_steps.h"

#include <new>

#include "core/calc_state.h"
#include "core/value_history.h"

namespace {

// Never destroyed: the values may still change while the program ends.
ValueHistory& history = *new ValueHistory;
Complex last_x{};

// A step that cannot be kept for want of memory costs the history, not the
// run: undo then stops at the values as they are.
template <typename Act>
void keeping_the_run(Act act) {
  try {
    act();
  } catch (const std::bad_alloc&) {
    history.start(calc.values());
  }
}

}  // namespace

void start_undo_history() {
  history.start(calc.values());
  last_x = Complex{};
}

void end_undo_step() {
  keeping_the_run([] { history.end_step(); });
}

void undo_step() {
  keeping_the_run([] { history.undo(); });
}

void redo_step() {
  keeping_the_run([] { history.redo(); });
}

void remember_last_x(Complex x) { last_x = x; }

void push_last_x() { stack_push(last_x); }

