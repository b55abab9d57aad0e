#pragma once
// What the calculator's one state is made of: its values (the stack, the
// memory and their sizes), its display settings and its macro speed. The
// state itself, the global `calc`, is in core/calc_state.h.

#include "core/calc_values.h"
#include "core/display_settings.h"
#include "core/macro_speed.h"

// The three parts are bases, so that every field keeps its one name
// (calc.stack, calc.precision, calc.slow_macros) and each part can be handed
// on whole: values(), settings(), macro_speed().
struct CalcState : CalcValues, DisplaySettings, MacroSpeed {
  CalcValues& values() { return *this; }
  const CalcValues& values() const { return *this; }
  DisplaySettings& settings() { return *this; }
  const DisplaySettings& settings() const { return *this; }
  MacroSpeed& macro_speed() { return *this; }
  const MacroSpeed& macro_speed() const { return *this; }
};
