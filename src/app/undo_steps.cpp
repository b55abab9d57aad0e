#include "app/undo_steps.h"

#include <new>

#include "console/tell_user.h"
#include "core/calc_state.h"
#include "core/value_history.h"

namespace {

// Never destroyed: the values may still change while the program ends.
ValueHistory& history = *new ValueHistory;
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
    history.start(calc.values());
  }
  if (history.switched_off()) tell_and_wait({"Undo is off: memory ran out. ", kHitAnyKey});
}

}  // namespace

void start_undo_history() {
  history.start(calc.values());
  last_x = Complex{};
  line_in_play = false;
}

void end_undo_step() {
  history.end_step();
  line_in_play = false;
}

void begin_undo_line() {
  history.begin_line();
  line_in_play = true;
}

void undo_step() {
  keeping_the_run([] { line_in_play ? history.undo_line() : history.undo(); });
}

void redo_step() {
  keeping_the_run([] { line_in_play ? history.redo_line() : history.redo(); });
}

void remember_last_x(Complex x) { last_x = x; }

void push_last_x() { stack_push(last_x); }
