#pragma once
// A macro run as a function of frequency: for each frequency the macro plays
// fast from the values and settings as they were when the sweep began, with
// the frequency pushed, and its x at the end is the response there.
//
// A run reads no key: the keyboard is swapped for one that has none, so a
// message that would wait, a prompt or anything else that reads a key ends
// the run, and its point has no value; the keys the user typed are never
// taken. A run that plays on for long is looked in on, and Esc typed meanwhile
// stops the sweep. Afterwards the values, the settings, the play under way,
// a recording under way, undo and lastx are as they were: nothing of the runs
// remains.

#include <functional>
#include <span>
#include <vector>

#include "macros/macro_table.h"
#include "math/complex.h"

struct SweepRun {
  // One for each frequency run, in order; NaN where the run gave no value
  // (it failed, or its x was not finite).
  std::vector<Complex> responses;
  // Esc stopped the sweep: the frequencies after the responses were not run.
  bool stopped = false;
};

// Told after each point, with the responses so far; the user's keyboard is
// the active one then.
using SweepProgress = std::function<void(std::span<const Complex> responses)>;

SweepRun run_sweep(MacroTable& table, KeyCode key, std::span<const double> frequencies,
                   const SweepProgress& progress);
