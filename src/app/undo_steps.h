#pragma once
// Undo, redo and last x for the run: the command loop says where a step and
// a line begin, the values note their own changes (core/value_history), and
// the commands undo, redo and lastx act on them. The settings, the macros and
// the files written are not part of a step.

#include <memory>

#include "core/calc_values.h"
#include "math/complex.h"

// Forgets every step and the last x: the values as they are now are where
// undo stops.
void start_undo_history();
// The command loop's pass begins with no macro playing: the step before ends.
void end_undo_step();
// The command loop's pass begins within a step: a line of a macro play.
void begin_undo_line();

// Put the values back as before the last step, or apply again the last step
// undone; with none, nothing changes. A line of a macro play takes back (or
// applies again) the play's last line instead, as it did while the macro was
// recorded. When memory ran out and undo is off, the user is told so.
void undo_step();
void redo_step();

// x, just before a command that takes it as an operand runs.
void remember_last_x(Complex x);
// Pushes the x that the last command taking x as an operand found.
void push_last_x();

class ValueHistory;

// The values changed on trial, as the runs of a macro as a function change
// them: while it lives, their changes are noted in a small history of its
// own, so that an undo or redo within a run acts within the run, and lastx
// is the run's. restart() puts the values back as they were when it began,
// unnoted, and starts its history anew; its end does the same and leaves
// undo, redo and lastx as they were, as if nothing had run.
class TrialValues {
 public:
  TrialValues();
  ~TrialValues();
  TrialValues(const TrialValues&) = delete;
  TrialValues& operator=(const TrialValues&) = delete;

  void restart();

 private:
  void put_back();

  CalcValues start_;
  std::unique_ptr<ValueHistory> trial_;
  ValueHistory* outer_;
  Complex outer_last_x_;
  bool outer_line_in_play_;
};
