#pragma once
// The Bode screen of a finished (or stopped) sweep and its keys: the marker
// moves by points and decades and jumps to what the searches find; Enter
// takes the marker's reading, Esc or q leave without it, w writes the points
// to a file. The keys come from the keyboard, never from a playing macro.

#include <cstddef>
#include <optional>

#include "display/bode_view.h"
#include "display/number_format.h"
#include "math/complex.h"
#include "sweep/marker.h"
#include "sweep/response_curves.h"

// What Enter takes: the marker's frequency and H.
struct SweepPick {
  double frequency;
  Complex response;
};

// The keys of the screen and what each does to the marker.
enum class BodeKey {
  kRight,
  kLeft,
  kDecadeUp,
  kDecadeDown,
  kFirst,
  kLast,  // moves
  kMaximum,
  kMinimum,
  kHalfPower,
  kZeroDecibels,
  kPhaseMargin,  // searches
  kWrite,
  kPick,
  kLeave,
  kNone,
};

// The key that a first byte (and, for an extended key, its code) stands for.
BodeKey bode_key(int first, int code);

// Where the marker stands and what the readout adds or says instead.
struct MarkerState {
  double place = 0;
  bool phase_margin = false;
  std::string note;
};

// A move or search applied to the marker; the others leave it.
MarkerState apply_marker_key(const ResponseCurves& curves, MarkerState marker, BodeKey key);

// The readout of the marker, as the screen shows it.
BodeReadout marker_readout(const ResponseCurves& curves, const MarkerState& marker);

// Runs the screen until Enter (the pick) or Esc or q (nothing).
std::optional<SweepPick> run_bode_dialogue(const ResponseCurves& curves, const BodeTitle& title,
                                           const NumberStyle& style);
