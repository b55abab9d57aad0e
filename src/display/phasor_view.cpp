#include "display/phasor_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/math_constants.h"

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
  const double modulus = std::hypot(z.real(), z.imag());
  return std::isfinite(modulus) && modulus > 0;
}

// The longest modulus among the entries drawn; 0 when none is drawn.
double longest_modulus(std::span<const Complex> entries) {
  double longest = 0;
  for (Complex z : entries)
    if (is_drawn(z)) longest = std::max(longest, std::hypot(z.real(), z.imag()));
  return longest;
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

// The tip's cell. An entry too short to reach a cell of its own still gets
// one, next to the origin in its direction, so that it can be seen.
CellStep tip_of(Complex z, double longest) {
  const double columns = kRadiusColumns * (z.real() / longest);
  const double rows = kRadiusRows * (z.imag() / longest);
  CellStep tip{static_cast<int>(std::lround(columns)), static_cast<int>(std::lround(rows))};
  if (tip.columns == 0 && tip.rows == 0) {
    const double larger = std::max(std::fabs(columns), std::fabs(rows));
    tip = {static_cast<int>(std::lround(columns / larger)), static_cast<int>(std::lround(rows / larger))};
  }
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

void draw_arrows(Screen& screen, std::span<const Complex> entries, double longest) {
  // Higher entries first, so that x's arrow and label lie on top.
  for (std::size_t i = entries.size(); i-- > 0;)
    if (is_drawn(entries[i])) draw_shaft(screen, tip_of(entries[i], longest), line_char(entries[i]));
  for (std::size_t i = entries.size(); i-- > 0;)
    if (is_drawn(entries[i])) draw_label(screen, tip_of(entries[i], longest), row_label(i));
}

// The rows a legend line takes: its label, then its text broken at the right
// edge, the broken parts indented under the text.
int legend_rows(std::size_t text_length, int indent) {
  const auto width = static_cast<std::size_t>(kLegendLastColumn - kLegendColumn + 1 - indent);
  return static_cast<int>(std::max<std::size_t>(1, (text_length + width - 1) / width));
}

void write_legend_entry(Screen& screen, int row, const std::string& label, const std::string& text,
                        int indent) {
  const auto width = static_cast<std::size_t>(kLegendLastColumn - kLegendColumn + 1 - indent);
  write_at(screen, kLegendColumn, row, label);
  for (std::size_t from = 0; from < text.size(); from += width, ++row)
    write_at(screen, kLegendColumn + indent, row, std::string_view(text).substr(from, width));
}

void draw_legend(Screen& screen, std::span<const Complex> entries, const NumberStyle& style) {
  const int indent = static_cast<int>(row_label(entries.size() - 1).size()) + 2;
  int row = kLegendFirstRow;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string text = polar_text(entries[i], style);
    const int rows = legend_rows(text.size(), indent);
    // The last row is kept for the notice while entries remain after this one.
    const int last_usable = i + 1 < entries.size() ? kLegendLastRow - 1 : kLegendLastRow;
    if (row + rows - 1 > last_usable) {
      write_at(screen, kLegendColumn, row, "(" + std::to_string(entries.size() - i) + " more not listed)");
      return;
    }
    write_legend_entry(screen, row, row_label(i), text, indent);
    row += rows;
  }
}

}  // namespace

void draw_phasor_diagram(Screen& screen, std::span<const Complex> entries, const NumberStyle& style) {
  screen.clear();
  write_at(screen, 1, 1, kTitle);
  draw_axes(screen);
  const double longest = longest_modulus(entries);
  if (longest > 0) {
    draw_scale(screen, longest, style);
    draw_arrows(screen, entries, longest);
  }
  if (!entries.empty()) draw_legend(screen, entries, style);
  screen.move_to(static_cast<int>(kTitle.size()) + 1, 1);
}
