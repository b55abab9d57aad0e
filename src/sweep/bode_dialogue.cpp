/*
 * Drives the Bode screen. Each pass of the loop draws the curves with the marker's readout, reads
 * one key (two bytes for an extended key), maps it through bode_key, and then leaves, returns the
 * pick, writes the points file, or hands the key to apply_marker_key. The marker is a MarkerState
 * value carried from pass to pass. Its note holds a message that lasts until the next key reaches
 * apply_marker_key. Searches use the functions of marker.h and keep the old place when they find
 * nothing.
 */
#include "sweep/bode_dialogue.h"

#include "console/ascii.h"
#include "console/console.h"
#include "console/pc_keys.h"
#include "sweep/marker.h"
#include "sweep/points_file.h"

namespace {

// A search that found nothing leaves the marker where it was, and says so.
MarkerState jump(MarkerState marker, std::optional<double> found, std::string_view nothing,
                 bool margin = false) {
  // The place and the phase_margin flag stay as they were, so a failed search right after a
  // phase-margin jump still shows the margin.
  if (!found) {
    marker.note = nothing;
    return marker;
  }
  marker.place = *found;
  // Only the phase-margin search sets the flag; every other successful jump resets it to false.
  marker.phase_margin = margin;
  return marker;
}

// A move: the marker stands on its new place with nothing added.
MarkerState at(double place) {
  // A fresh MarkerState, so any phase-margin flag and note from before are dropped.
  MarkerState marker;
  marker.place = place;
  return marker;
}

}  // namespace

BodeKey bode_key(int first, int code) {
  // A first byte of 0 means an extended key whose code came as a second byte; only these six codes
  // give a key.
  if (first == 0) {
    if (code == pc_code(PcKey::kRight, {})) return BodeKey::kRight;
    if (code == pc_code(PcKey::kLeft, {})) return BodeKey::kLeft;
    if (code == pc_code(PcKey::kPageUp, {})) return BodeKey::kDecadeUp;
    if (code == pc_code(PcKey::kPageDown, {})) return BodeKey::kDecadeDown;
    if (code == pc_code(PcKey::kHome, {})) return BodeKey::kFirst;
    if (code == pc_code(PcKey::kEnd, {})) return BodeKey::kLast;
    return BodeKey::kNone;
  }
  // Letters are matched in either case, so 'M' and 'm' both search for the maximum; Enter may
  // arrive as '\r' or '\n'.
  switch (to_lower_ascii(first)) {
    case 'm': return BodeKey::kMaximum;
    case 'n': return BodeKey::kMinimum;
    case '3': return BodeKey::kHalfPower;
    case '0': return BodeKey::kZeroDecibels;
    case 'p': return BodeKey::kPhaseMargin;
    case 'w': return BodeKey::kWrite;
    case '\r':
    case '\n': return BodeKey::kPick;
    case kEsc:
    case 'q': return BodeKey::kLeave;
    default: return BodeKey::kNone;
  }
}

MarkerState apply_marker_key(const ResponseCurves& curves, MarkerState marker, BodeKey key) {
  // The previous key's note is dropped before any new action, so a message shows only until the
  // next key that reaches this function.
  marker.note.clear();
  const double place = marker.place;
  switch (key) {
    case BodeKey::kRight: return at(step_place(curves, place, +1));
    case BodeKey::kLeft: return at(step_place(curves, place, -1));
    case BodeKey::kDecadeUp: return at(decade_place(curves, place, +1));
    case BodeKey::kDecadeDown: return at(decade_place(curves, place, -1));
    case BodeKey::kFirst: return at(0);
    // The last place is the index of the final point, for example 3 for a four-point sweep.
    case BodeKey::kLast: return at(static_cast<double>(curves.size() - 1));
    case BodeKey::kMaximum: return jump(marker, maximum_place(curves), "No value to find a maximum in");
    case BodeKey::kMinimum: return jump(marker, minimum_place(curves), "No value to find a minimum in");
    // The search starts after the current place, so pressing 3 again walks on to the next crossing
    // and then wraps round to the first.
    case BodeKey::kHalfPower: {
      const std::optional<double> level = half_power_level(curves);
      return jump(marker, level ? crossing_after(curves, *level, place) : std::nullopt,
                  "|H| never falls 3 dB below its maximum in this sweep");
    }
    case BodeKey::kZeroDecibels:
      return jump(marker, crossing_after(curves, 0, place), "|H| never crosses 0 dB in this sweep");
    case BodeKey::kPhaseMargin:
      // This uses the same 0 dB crossing as the 0 key but sets the flag, so marker_readout adds
      // the margin computed from the phase there.
      return jump(marker, crossing_after(curves, 0, place), "|H| never crosses 0 dB: no phase margin", true);
    default: return marker;
  }
}

BodeReadout marker_readout(const ResponseCurves& curves, const MarkerState& marker) {
  const MarkerReading reading = reading_at(curves, marker.place);
  // The empty slot is the phase margin, filled in only below.
  BodeReadout readout{reading.frequency, reading.response, reading.decibels, reading.degrees, {},
                      marker.note};
  // A margin is given only where there is a response; between two points, one of which has no
  // value, reading.response is empty and none is shown.
  if (marker.phase_margin && reading.response) readout.phase_margin = phase_margin(reading.degrees);
  return readout;
}

std::optional<SweepPick> run_bode_dialogue(const ResponseCurves& curves, const BodeTitle& title,
                                           const NumberStyle& style) {
  const BodeCurves drawn{curves.frequency, curves.decibels, curves.degrees};
  MarkerState marker;
  for (;;) {
    draw_bode_screen(screen(), drawn, title, marker_readout(curves, marker), style,
                     keyboard().character_set());
    const int first = keyboard().read_byte();
    // The second byte is read only when the first is 0, so an ordinary key uses exactly one byte.
    const BodeKey key = bode_key(first, first == 0 ? keyboard().read_byte() : 0);
    switch (key) {
      case BodeKey::kLeave: return std::nullopt;
      case BodeKey::kPick: {
        const MarkerReading reading = reading_at(curves, marker.place);
        // Enter returns only when there is a response at the marker; otherwise the note is set and
        // the loop draws the screen again.
        if (reading.response) return SweepPick{reading.frequency, *reading.response};
        marker.note = "No value at the marker: nothing to push";
        break;
      }
      // write_points_file gives a message, or an empty one when cancelled or failed, and it
      // replaces the note either way.
      case BodeKey::kWrite: marker.note = write_points_file(curves, title.points_run); break;
      default: marker = apply_marker_key(curves, marker, key); break;
    }
  }
}
