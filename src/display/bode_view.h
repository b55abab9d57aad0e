#pragma once
// The Bode screen of a sweep: |H| in decibels above, the phase in degrees
// below, on one logarithmic frequency axis, with a marker and its readout.
//
// Layout of the 80x25 screen: the title on row 1; row 2 blank (the row a
// window of 24 rows leaves out); the magnitude on rows 3 to 11 and the phase
// on rows 13 to 21, each with its scale in round steps labelled in columns 1
// to 8 and the plot in columns 10 to 79; the frequency axis on rows 12 and 22
// with its marks, labelled on row 23 as engineering notation writes them; the
// readout on row 24 and the keys on row 25.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "display/number_format.h"
#include "math/complex.h"

// The plot's width in cells: a grid of twice as many points gives every
// column a point in the finest drawing.
inline constexpr int kBodePlotColumns = 70;

// The curves, one value per frequency; a value that is not finite is a gap.
struct BodeCurves {
  std::span<const double> frequency;  // ascending, logarithmically spaced
  std::span<const double> decibels;
  std::span<const double> degrees;
};

enum class SweepStage { kRunning, kStopped, kDone };

struct BodeTitle {
  std::string_view key_name;
  SweepStage stage = SweepStage::kDone;
  std::size_t points_run = 0;  // of curves.frequency.size()
  std::size_t gaps = 0;        // points run without a value
};

// What the readout line says of the marker's place.
struct BodeReadout {
  double frequency = 0;
  std::optional<Complex> response;  // none: no value there
  double decibels = 0;
  double degrees = 0;
  std::optional<double> phase_margin;
  // Said in place of the readout when not empty (a search that found nothing).
  std::string note;
};

// Clears the screen and draws it; the marker stands at readout.frequency.
// The cursor ends after the title. `set` is what the terminal shows: in
// UTF-8 the axes are box-drawing lines and the curves braille dots, 2 across
// and 4 down a cell; elsewhere the axes are - | + and the curves ASCII, 3
// heights a cell (display/ascii_canvas.h). The picture is the same in both.
void draw_bode_screen(Screen& screen, const BodeCurves& curves, const BodeTitle& title,
                      const BodeReadout& readout, const NumberStyle& style,
                      CharacterSet set = CharacterSet::kAscii);

// The readout line's text, at most 79 characters: f and H in the style's
// format and angle unit, |H| in dB and the phase in degrees; where that is
// too long, H in polar form only, then with fewer digits.
std::string readout_text(const BodeReadout& readout, const NumberStyle& style);
