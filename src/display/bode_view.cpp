#include "display/bode_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/ascii_canvas.h"
#include "display/dot_canvas.h"
#include "display/plot_scale.h"

namespace {

constexpr int kLabelWidth = 8;
constexpr int kAxisColumn = kLabelWidth + 1;
constexpr int kPlotLeft = kAxisColumn + 1;
constexpr int kPlotRight = kPlotLeft + kBodePlotColumns - 1;
constexpr int kPlotRows = 9;
constexpr int kMagnitudeTop = 3;
constexpr int kMiddleAxisRow = kMagnitudeTop + kPlotRows;
constexpr int kPhaseTop = kMiddleAxisRow + 1;
constexpr int kBottomAxisRow = kPhaseTop + kPlotRows;
constexpr int kFrequencyLabelRow = kBottomAxisRow + 1;
constexpr int kReadoutRow = 24;
constexpr int kKeysRow = 25;
// Labelled marks on every other row: the label rows are the rows of the marks.
constexpr int kScaleIntervals = (kPlotRows - 1) / 2;
// The longest line that row 25 can take without scrolling the screen.
constexpr std::size_t kLongestLine = Screen::kColumns - 1;

constexpr std::string_view kDoneKeys =
    "m max  n min  3 -3dB  0 0dB  p phase margin  w write  Enter push  Esc back";
constexpr std::string_view kRunningKeys = "Esc stops the sweep and shows what is done";

// The lines of the axes and the marker: box-drawing lines where the
// terminal speaks UTF-8, whose ASCII stand-ins are the plain ones.
struct FrameChars {
  char32_t down;           // the value axes
  char32_t label_tick;     // a labelled mark on a value axis
  char32_t across;         // the frequency axes
  char32_t middle_mark;    // a frequency mark between the two plots
  char32_t bottom_mark;    // and under the phase
  char32_t middle_corner;  // where the value axes meet the middle frequency axis
  char32_t bottom_corner;  // and the bottom one
  char32_t marker;
};
constexpr FrameChars kAsciiFrame{U'|', U'+', U'-', U'+', U'+', U'+', U'+', U':'};
// Light lines: vertical, left tee, horizontal, cross, up tee, right tee,
// up-right corner, and the dashed vertical.
constexpr FrameChars kBoxFrame{0x2502, 0x2524, 0x2500, 0x253C, 0x2534, 0x251C, 0x2514, 0x250A};

const FrameChars& frame_chars(CharacterSet set) {
  return set == CharacterSet::kUtf8 ? kBoxFrame : kAsciiFrame;
}

// Text cut at the right edge; on row 25 before column 80, whose last cell
// would scroll the screen.
void write_at(Screen& screen, int column, int row, std::string_view text) {
  const int last = row == Screen::kRows ? Screen::kColumns - 1 : Screen::kColumns;
  screen.move_to(column, row);
  screen.write(text.substr(0, static_cast<std::size_t>(std::max(0, last - column + 1))));
}

// The position of a frequency across the axis, 0 at the low end and 1 at the high.
double axis_fraction(double frequency, const BodeCurves& curves) {
  const double low = std::log(curves.frequency.front());
  const double span = std::log(curves.frequency.back()) - low;
  return span > 0 ? (std::log(frequency) - low) / span : 0;
}

int column_of(double frequency, const BodeCurves& curves) {
  const double fraction = std::clamp(axis_fraction(frequency, curves), 0.0, 1.0);
  return kPlotLeft + static_cast<int>(std::lround(fraction * (kBodePlotColumns - 1)));
}

struct ValueRange {
  double low;
  double high;
  bool any;
};

ValueRange finite_range(std::span<const double> values) {
  ValueRange range{0, 0, false};
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    range.low = range.any ? std::min(range.low, v) : v;
    range.high = range.any ? std::max(range.high, v) : v;
    range.any = true;
  }
  return range;
}

AxisScale scale_of(std::span<const double> values, StepKind kind, double smallest_step) {
  const ValueRange range = finite_range(values);
  return round_scale(range.low, range.high, kScaleIntervals, kind, smallest_step);
}

// The curve through the points that have values; a gap breaks it, and a
// point alone between gaps is drawn as a dot.
template <typename Canvas>
void plot_curve(Canvas& canvas, const BodeCurves& curves, std::span<const double> values,
                const AxisScale& scale) {
  const int steps_down = canvas.height() / kPlotRows;
  const double half_row = (steps_down - 1) / 2.0;
  const double rows_span = static_cast<double>((kPlotRows - 1) * steps_down);
  auto x_of = [&](std::size_t i) {
    return static_cast<int>(std::lround(axis_fraction(curves.frequency[i], curves) * (canvas.width() - 1)));
  };
  auto y_of = [&](double v) {
    const double y = half_row + (scale.high() - v) / (scale.high() - scale.low) * rows_span;
    return static_cast<int>(std::lround(std::clamp(y, 0.0, canvas.height() - 1.0)));
  };
  bool previous = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool here = std::isfinite(values[i]);
    if (here && previous)
      canvas.line(x_of(i - 1), y_of(values[i - 1]), x_of(i), y_of(values[i]));
    else if (here)
      canvas.set(x_of(i), y_of(values[i]));
    previous = here;
  }
}

std::string with_unit(std::string number, std::string_view unit) {
  if (number.size() + 1 + unit.size() <= kLabelWidth) return number + " " + std::string(unit);
  return number;
}

// The scale's labels right-aligned before the axis, the axis with a tick at each.
void draw_scale(Screen& screen, int top, const AxisScale& scale, std::string_view unit,
                const FrameChars& frame) {
  for (int row = top; row < top + kPlotRows; ++row) screen.put_at(kAxisColumn, row, frame.down);
  for (int k = 0; k <= scale.intervals; ++k) {
    const int row = top + (kPlotRows - 1) - k * (kPlotRows - 1) / scale.intervals;
    std::string label = with_unit(mark_text(scale.mark(k), scale), unit);
    if (label.size() > kLabelWidth) label = label.substr(0, kLabelWidth);
    write_at(screen, kAxisColumn - static_cast<int>(label.size()), row, label);
    screen.put_at(kAxisColumn, row, frame.label_tick);
  }
}

// The curve in the finest cells the terminal shows: braille dots, 2 across
// and 4 down a cell, where it speaks UTF-8; ASCII, 1 across and 3 down,
// elsewhere. The points fall on the same cells in both.
void draw_plot(Screen& screen, int top, const BodeCurves& curves, std::span<const double> values,
               const AxisScale& scale, CharacterSet set) {
  if (set == CharacterSet::kUtf8) {
    DotCanvas canvas(kBodePlotColumns, kPlotRows);
    plot_curve(canvas, curves, values, scale);
    canvas.draw(screen, kPlotLeft, top);
    return;
  }
  AsciiCanvas canvas(kBodePlotColumns, kPlotRows);
  plot_curve(canvas, curves, values, scale);
  canvas.draw(screen, kPlotLeft, top);
}

void draw_frequency_axis(Screen& screen, const BodeCurves& curves, const std::vector<double>& marks,
                         const FrameChars& frame) {
  for (int row : {kMiddleAxisRow, kBottomAxisRow}) {
    const bool middle = row == kMiddleAxisRow;
    screen.put_at(kAxisColumn, row, middle ? frame.middle_corner : frame.bottom_corner);
    for (int column = kPlotLeft; column <= kPlotRight; ++column) screen.put_at(column, row, frame.across);
    for (double mark : marks)
      screen.put_at(column_of(mark, curves), row, middle ? frame.middle_mark : frame.bottom_mark);
  }
  int free_from = 1;  // the first column a label may take
  for (double mark : marks) {
    const std::string text = frequency_text(mark);
    const int length = static_cast<int>(text.size());
    const int first =
        std::clamp(column_of(mark, curves) - (length - 1) / 2, 1, Screen::kColumns - length + 1);
    if (first < free_from) continue;
    write_at(screen, first, kFrequencyLabelRow, text);
    free_from = first + length + 1;
  }
}

// A dotted line down both plots at the marker, under the curves.
void draw_marker(Screen& screen, int column, const FrameChars& frame) {
  for (int top : {kMagnitudeTop, kPhaseTop})
    for (int row = top; row < top + kPlotRows; ++row) screen.put_at(column, row, frame.marker);
}

std::string title_text(const BodeCurves& curves, const BodeTitle& title) {
  const std::size_t points = curves.frequency.size();
  std::string text = "SWEEP " + std::string(title.key_name) + "  " +
                     frequency_text(curves.frequency.front()) + " Hz to " +
                     frequency_text(curves.frequency.back()) + " Hz  ";
  switch (title.stage) {
    case SweepStage::kRunning:
      text += std::to_string(title.points_run) + " of " + std::to_string(points) + " points";
      break;
    case SweepStage::kStopped:
      text +=
          "stopped after " + std::to_string(title.points_run) + " of " + std::to_string(points) + " points";
      break;
    case SweepStage::kDone: text += std::to_string(points) + " points"; break;
  }
  if (title.gaps > 0) text += ", " + std::to_string(title.gaps) + (title.gaps == 1 ? " gap" : " gaps");
  return text;
}

// Fixed at `decimals`, and a value that rounds to 0 is 0, never -0.
std::string fixed_text(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return format_real(std::round(v * scale) / scale + 0.0, NumberFormat::kFixed, decimals);
}

std::string decibel_text(double db) { return fixed_text(db, 2) + " dB"; }
std::string degree_text(double degrees) { return fixed_text(degrees, 1) + " deg"; }

std::string readout_with(const BodeReadout& readout, const NumberStyle& style, bool cartesian) {
  std::string text = "f " + format_real(readout.frequency, style.number_format, style.precision) + " Hz  ";
  if (!readout.response) return text + "no value: the macro failed here";
  text += "H ";
  if (cartesian) text += cartesian_text(*readout.response, style) + " = ";
  text += polar_text(*readout.response, style) + "  " + decibel_text(readout.decibels) + "  " +
          degree_text(readout.degrees);
  if (readout.phase_margin) text += "  margin " + degree_text(*readout.phase_margin);
  return text;
}

}  // namespace

std::string readout_text(const BodeReadout& readout, const NumberStyle& style) {
  if (!readout.note.empty()) return readout.note.substr(0, kLongestLine);
  std::string text;
  for (int digits = style.precision; digits >= 1; --digits) {
    const NumberStyle fewer{style.number_format, digits, style.angle_mode};
    for (bool cartesian : {true, false}) {
      text = readout_with(readout, fewer, cartesian);
      if (text.size() <= kLongestLine) return text;
    }
  }
  return text.substr(0, kLongestLine);
}

void draw_bode_screen(Screen& screen, const BodeCurves& curves, const BodeTitle& title,
                      const BodeReadout& readout, const NumberStyle& style, CharacterSet set) {
  const FrameChars& frame = frame_chars(set);
  screen.clear();
  const std::string heading = title_text(curves, title);
  write_at(screen, 1, 1, heading);
  if (!curves.frequency.empty()) {
    const AxisScale magnitude = scale_of(curves.decibels, StepKind::kDecimal, 0.1);
    const AxisScale phase = scale_of(curves.degrees, StepKind::kDegrees, 1);
    draw_scale(screen, kMagnitudeTop, magnitude, "dB", frame);
    draw_scale(screen, kPhaseTop, phase, "deg", frame);
    draw_frequency_axis(screen, curves, frequency_marks(curves.frequency.front(), curves.frequency.back()),
                        frame);
    if (title.stage != SweepStage::kRunning) draw_marker(screen, column_of(readout.frequency, curves), frame);
    draw_plot(screen, kMagnitudeTop, curves, curves.decibels, magnitude, set);
    draw_plot(screen, kPhaseTop, curves, curves.degrees, phase, set);
  }
  if (title.stage != SweepStage::kRunning) write_at(screen, 1, kReadoutRow, readout_text(readout, style));
  write_at(screen, 1, kKeysRow, title.stage == SweepStage::kRunning ? kRunningKeys : kDoneKeys);
  screen.move_to(static_cast<int>(std::min(heading.size(), kLongestLine)) + 1, 1);
}
