#include "display/phasor_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "display/dot_canvas.h"
#include "math/math_constants.h"

namespace {

constexpr std::string_view kTitle = "PHASOR DIAGRAM    Hit any key to return to the calculator..";

// The plot: the origin's cell and the radius in columns and in rows; a row is
// about two columns tall.
constexpr int kOriginColumn = 22;
constexpr int kOriginRow = 14;
constexpr int kRadiusColumns = 20;
constexpr int kRadiusRows = 10;
constexpr int kScaleRow = kOriginRow - kRadiusRows - 1;
// Labels of two or more characters run outward from the tip, one column past
// the radius at most.
constexpr int kPlotLastColumn = kOriginColumn + kRadiusColumns + 2;

// The legend. It stops short of column 80, whose last cell on row 25 would
// scroll the screen.
constexpr int kLegendColumn = 46;
constexpr int kLegendLastColumn = Screen::kColumns - 1;
constexpr int kLegendFirstRow = 3;
constexpr int kLegendLastRow = Screen::kRows;

// An arrow's end in cells from the origin; up and right are positive.
struct CellStep {
  int columns;
  int rows;
};

// Where the terminal speaks UTF-8 the arrows are lines of braille dots on a
// canvas over the plot, 2 dots a column and 4 a row, so that the radius is
// as many dots across as down. The origin is the left dot of the second row
// of dots in its cell, near the centre where the box-drawing axes cross.
constexpr int kCanvasLeft = kOriginColumn - kRadiusColumns;
constexpr int kCanvasTop = kOriginRow - kRadiusRows;
constexpr int kOriginDotX = (kOriginColumn - kCanvasLeft) * DotCanvas::kDotsAcross;
constexpr int kOriginDotY = (kOriginRow - kCanvasTop) * DotCanvas::kDotsDown + 1;
constexpr int kRadiusDots = kRadiusColumns * DotCanvas::kDotsAcross;
static_assert(kRadiusDots == kRadiusRows * DotCanvas::kDotsDown, "the plot is a circle in dots");

// An arrow's end in dots from the origin; up and right are positive.
struct DotStep {
  int x;
  int y;
};

// The characters of the axes: across, down, and where they cross.
struct AxisChars {
  char32_t across;
  char32_t down;
  char32_t origin;
};
constexpr AxisChars kAsciiAxes{U'.', U':', U'+'};
constexpr AxisChars kBoxAxes{0x2500, 0x2502, 0x253C};  // light lines: horizontal, vertical, cross

const AxisChars& axis_chars(CharacterSet set) { return set == CharacterSet::kUtf8 ? kBoxAxes : kAsciiAxes; }

void put_at(Screen& screen, int column, int row, char c) {
  screen.move_to(column, row);
  screen.put(c);
}

void write_at(Screen& screen, int column, int row, std::string_view text) {
  for (char c : text) put_at(screen, column++, row, c);
}

std::string row_label(std::size_t index) {
  static constexpr char kNamed[] = {'x', 'y', 'z'};
  if (index < 3) return std::string(1, kNamed[index]);
  return std::to_string(index + 1);
}

bool is_drawn(Complex z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag()) && (z.real() != 0 || z.imag() != 0);
}

// The entries drawn are measured as their parts times `factor`: 1, or a
// quarter where the modulus of one of them would overflow.
struct PlotScale {
  double factor = 1;
  double longest = 0;  // the longest scaled modulus; 0 when nothing is drawn
};

double scaled_modulus(Complex z, double factor) { return std::hypot(z.real() * factor, z.imag() * factor); }

PlotScale plot_scale(std::span<const Complex> entries) {
  PlotScale scale;
  for (Complex z : entries)
    if (is_drawn(z) && std::isinf(scaled_modulus(z, 1))) scale.factor = 0.25;
  for (Complex z : entries)
    if (is_drawn(z)) scale.longest = std::max(scale.longest, scaled_modulus(z, scale.factor));
  return scale;
}

void draw_axes(Screen& screen, const AxisChars& axes) {
  for (int c = kOriginColumn - kRadiusColumns; c <= kOriginColumn + kRadiusColumns; ++c)
    screen.put_at(c, kOriginRow, axes.across);
  for (int r = kOriginRow - kRadiusRows; r <= kOriginRow + kRadiusRows; ++r)
    screen.put_at(kOriginColumn, r, axes.down);
  screen.put_at(kOriginColumn, kOriginRow, axes.origin);
}

// The length the radius stands for, centred above the vertical axis; in
// scientific notation when the format's text would not fit beside the legend.
void draw_scale(Screen& screen, double longest, const NumberStyle& style) {
  constexpr int kRoom = kLegendColumn - 2;
  std::string text = format_real(longest, style.number_format, style.precision);
  if (static_cast<int>(text.size()) > kRoom)
    text = format_real(longest, NumberFormat::kScientific, style.precision);
  const int length = static_cast<int>(text.size());
  const int first = std::clamp(kOriginColumn - (length - 1) / 2, 1, std::max(1, kRoom - length + 1));
  write_at(screen, first, kScaleRow, text);
}

// The cell next to the origin whose direction on the screen, a row counting
// as two columns, is nearest to the value's angle.
CellStep nearest_neighbour_cell(Complex z) {
  static constexpr CellStep kNeighbours[] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                             {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  const double angle = std::atan2(z.imag(), z.real());
  CellStep best = kNeighbours[0];
  double best_distance = 4;
  for (CellStep cell : kNeighbours) {
    const double distance =
        std::fabs(std::remainder(std::atan2(2.0 * cell.rows, cell.columns) - angle, 2 * kPi));
    if (distance < best_distance) {
      best_distance = distance;
      best = cell;
    }
  }
  return best;
}

// The tip's cell. An entry too short to reach a cell of its own still gets
// the one next to the origin in its direction, so that it can be seen.
CellStep tip_of(Complex z, const PlotScale& scale) {
  const double columns = kRadiusColumns * (z.real() * scale.factor / scale.longest);
  const double rows = kRadiusRows * (z.imag() * scale.factor / scale.longest);
  const CellStep tip{static_cast<int>(std::lround(columns)), static_cast<int>(std::lround(rows))};
  if (tip.columns == 0 && tip.rows == 0) return nearest_neighbour_cell(z);
  return tip;
}

// The cell that holds a dot.
CellStep cell_of(DotStep dot) {
  const int x = kOriginDotX + dot.x;
  const int y = kOriginDotY - dot.y;
  return {x / DotCanvas::kDotsAcross - (kOriginColumn - kCanvasLeft),
          (kOriginRow - kCanvasTop) - y / DotCanvas::kDotsDown};
}

// The tip's dot, and the cell that holds it. An entry whose tip would lie
// in the origin's cell ends on the cell next to it in its direction.
DotStep dot_tip_of(Complex z, const PlotScale& scale) {
  const double x = kRadiusDots * (z.real() * scale.factor / scale.longest);
  const double y = kRadiusDots * (z.imag() * scale.factor / scale.longest);
  const DotStep tip{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  if (cell_of(tip).columns != 0 || cell_of(tip).rows != 0) return tip;
  const CellStep next = nearest_neighbour_cell(z);
  return {next.columns * DotCanvas::kDotsAcross, next.rows * DotCanvas::kDotsDown};
}

// The line character for the arrow's direction as it looks on the screen.
char line_char(Complex z) {
  double degrees = std::atan2(z.imag(), z.real()) * 180 / kPi;
  if (degrees < 0) degrees += 180;
  if (degrees < 22.5 || degrees >= 157.5) return '-';
  if (degrees < 67.5) return '/';
  if (degrees < 112.5) return '|';
  return '\\';
}

// The cells between the origin and the tip, stepping one cell at a time
// along the longer of the two directions.
void draw_shaft(Screen& screen, CellStep tip, char c) {
  const int steps = std::max(std::abs(tip.columns), std::abs(tip.rows));
  for (int k = 1; k < steps; ++k) {
    const auto column = std::lround(static_cast<double>(k) * tip.columns / steps);
    const auto row = std::lround(static_cast<double>(k) * tip.rows / steps);
    put_at(screen, kOriginColumn + static_cast<int>(column), kOriginRow - static_cast<int>(row), c);
  }
}

// The label on the tip's cell, running away from the vertical axis.
void draw_label(Screen& screen, CellStep tip, const std::string& label) {
  const int length = static_cast<int>(label.size());
  int first = kOriginColumn + tip.columns;
  if (tip.columns < 0) first -= length - 1;
  first = std::clamp(first, 1, kPlotLastColumn - length + 1);
  write_at(screen, first, kOriginRow - tip.rows, label);
}

bool same_cell(CellStep a, CellStep b) { return a.columns == b.columns && a.rows == b.rows; }

// The names of every entry whose tip is on the cell, x first: "y,z".
std::string names_on_cell(std::span<const Complex> entries, std::span<const CellStep> tips, CellStep cell) {
  std::string names;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!is_drawn(entries[i]) || !same_cell(tips[i], cell)) continue;
    if (!names.empty()) names += ',';
    names += row_label(i);
  }
  return names;
}

// The shafts in line characters; the tips' cells.
std::vector<CellStep> draw_shafts_in_lines(Screen& screen, std::span<const Complex> entries,
                                           const PlotScale& scale) {
  std::vector<CellStep> tips(entries.size(), CellStep{0, 0});
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (is_drawn(entries[i])) tips[i] = tip_of(entries[i], scale);
  // Higher entries first, so that x's arrow lies on top.
  for (std::size_t i = entries.size(); i-- > 0;)
    if (is_drawn(entries[i])) draw_shaft(screen, tips[i], line_char(entries[i]));
  return tips;
}

// The shafts in braille dots from the origin to each tip, and the origin's
// cross again over them; the tips' cells.
std::vector<CellStep> draw_shafts_in_dots(Screen& screen, std::span<const Complex> entries,
                                          const PlotScale& scale) {
  std::vector<CellStep> tips(entries.size(), CellStep{0, 0});
  DotCanvas canvas(2 * kRadiusColumns + 1, 2 * kRadiusRows + 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!is_drawn(entries[i])) continue;
    const DotStep tip = dot_tip_of(entries[i], scale);
    tips[i] = cell_of(tip);
    canvas.line(kOriginDotX, kOriginDotY, kOriginDotX + tip.x, kOriginDotY - tip.y);
  }
  canvas.draw(screen, kCanvasLeft, kCanvasTop);
  screen.put_at(kOriginColumn, kOriginRow, kBoxAxes.origin);
  return tips;
}

void draw_arrows(Screen& screen, std::span<const Complex> entries, const PlotScale& scale, CharacterSet set) {
  const std::vector<CellStep> tips = set == CharacterSet::kUtf8
                                         ? draw_shafts_in_dots(screen, entries, scale)
                                         : draw_shafts_in_lines(screen, entries, scale);
  // Higher entries first, so that x's label lies on top.
  for (std::size_t i = entries.size(); i-- > 0;)
    if (is_drawn(entries[i])) draw_label(screen, tips[i], names_on_cell(entries, tips, tips[i]));
}

// An entry's polar text in as many whole lines as it takes, one or two, none
// wider than `width`: the text itself; broken after " @"; then with fewer
// digits, the value rounded; at last with the modulus in scientific
// notation. A number is never broken.
std::vector<std::string> legend_text(Complex z, NumberStyle style, std::size_t width) {
  const int precision = style.precision;
  for (NumberFormat format : {style.number_format, NumberFormat::kScientific}) {
    for (int digits = precision; digits >= 1; --digits) {
      const std::string text = polar_text(z, NumberStyle{format, digits, style.angle_mode});
      if (text.size() <= width) return {text};
      const std::size_t at = text.find(" @ ");
      std::string modulus = text.substr(0, at + 2), angle = text.substr(at + 3);
      if (modulus.size() <= width && angle.size() <= width) return {modulus, angle};
    }
  }
  return {polar_text(z, NumberStyle{NumberFormat::kScientific, 1, style.angle_mode}).substr(0, width)};
}

void draw_legend(Screen& screen, std::span<const Complex> entries, const NumberStyle& style) {
  const int indent = static_cast<int>(row_label(entries.size() - 1).size()) + 2;
  const auto width = static_cast<std::size_t>(kLegendLastColumn - kLegendColumn + 1 - indent);
  int row = kLegendFirstRow;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string> lines = legend_text(entries[i], style, width);
    const int rows = static_cast<int>(lines.size());
    // The last row is kept for the notice while entries remain after this one.
    const int last_usable = i + 1 < entries.size() ? kLegendLastRow - 1 : kLegendLastRow;
    if (row + rows - 1 > last_usable) {
      write_at(screen, kLegendColumn, row, "(" + std::to_string(entries.size() - i) + " more not listed)");
      return;
    }
    write_at(screen, kLegendColumn, row, row_label(i));
    for (const std::string& line : lines) write_at(screen, kLegendColumn + indent, row++, line);
  }
}

}  // namespace

void draw_phasor_diagram(Screen& screen, std::span<const Complex> entries, const NumberStyle& style,
                         CharacterSet set) {
  screen.clear();
  write_at(screen, 1, 1, kTitle);
  draw_axes(screen, axis_chars(set));
  const PlotScale scale = plot_scale(entries);
  if (scale.longest > 0) {
    draw_scale(screen, scale.longest / scale.factor, style);
    draw_arrows(screen, entries, scale, set);
  }
  if (!entries.empty()) draw_legend(screen, entries, style);
  screen.move_to(static_cast<int>(kTitle.size()) + 1, 1);
}
