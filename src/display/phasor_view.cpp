#include "display/phasor_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

void draw_axes(Screen& screen) {
  for (int c = kOriginColumn - kRadiusColumns; c <= kOriginColumn + kRadiusColumns; ++c)
    put_at(screen, c, kOriginRow, '.');
  for (int r = kOriginRow - kRadiusRows; r <= kOriginRow + kRadiusRows; ++r)
    put_at(screen, kOriginColumn, r, ':');
  put_at(screen, kOriginColumn, kOriginRow, '+');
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

void draw_arrows(Screen& screen, std::span<const Complex> entries, const PlotScale& scale) {
  std::vector<CellStep> tips(entries.size(), CellStep{0, 0});
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (is_drawn(entries[i])) tips[i] = tip_of(entries[i], scale);
  // Higher entries first, so that x's arrow and label lie on top.
  for (std::size_t i = entries.size(); i-- > 0;)
    if (is_drawn(entries[i])) draw_shaft(screen, tips[i], line_char(entries[i]));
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

void draw_phasor_diagram(Screen& screen, std::span<const Complex> entries, const NumberStyle& style) {
  screen.clear();
  write_at(screen, 1, 1, kTitle);
  draw_axes(screen);
  const PlotScale scale = plot_scale(entries);
  if (scale.longest > 0) {
    draw_scale(screen, scale.longest / scale.factor, style);
    draw_arrows(screen, entries, scale);
  }
  if (!entries.empty()) draw_legend(screen, entries, style);
  screen.move_to(static_cast<int>(kTitle.size()) + 1, 1);
}
