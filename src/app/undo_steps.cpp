#include "app/undo_steps.h"

#include <new>

#include "core/calc_state.h"

namespace {

ValueHistory history;
Complex last_x{};

}  // namespace

void start_undo_history() {
  history.start(calc.values());
  last_x = Complex{};
}

void note_values_may_change(bool memory_too) { history.note_change(memory_too); }

// A step that cannot be kept for want of memory costs the history, not the
// run: undo then stops at the values as they are.
void end_undo_step() {
  try {
    history.end_step(calc.values());
  } catch (const std::bad_alloc&) {
    history.start(calc.values());
  }
}

void undo_step() { history.undo(calc.values()); }

void redo_step() { history.redo(calc.values()); }

void remember_last_x(Complex x) { last_x = x; }

void push_last_x() { stack_push(last_x); }

const ValueHistory& undo_history() { return history; }
