// The phasor diagram: tables of stack contents and the screens they give,
// and the geometry that every diagram keeps.

#include "display/phasor_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/calc_state.h"
#include "three_phase_diagram.h"

namespace {

// Style shared by most table cases and by the geometry tests; its legend angles end in " degrees",
// as in "2 @ 0 degrees".
constexpr NumberStyle kGen3Degrees{NumberFormat::kGeneral, 3, AngleMode::kDegrees};

// The plot's geometry as the diagram promises it: origin, radius in columns
// and in rows (a row is two columns tall), the legend's first column.
constexpr int kOriginColumn = 22;
// Row 14 holds the horizontal axis. With a radius of 10 rows the plot spans rows 4 to 24, and with
// 20 columns it spans columns 2 to 42. So a tip at 0 degrees lands on column 42 and one at 90
// degrees on row 4.
constexpr int kOriginRow = 14;
// Twenty columns match ten rows because a row is two columns tall, so every tip lies on one circle
// of 20 columns once its rise is doubled.
constexpr int kRadiusColumns = 20;
constexpr int kRadiusRows = 10;
// Legend labels start on column 46, as the "x" on row 3 of each table shows. Column 45 is the gap
// the geometry test keeps blank from row 3 down.
constexpr int kLegendColumn = 46;

// One case of the screen table: the entries to draw, the number style, and the whole expected
// screen as text.
struct PhasorCase {
  const char* name;
  // Angles here are in degrees and become radians in entries_of. The first pair is drawn and
  // listed as x, the next ones as y, z, then 4 and on.
  std::vector<std::pair<double, double>> magnitude_and_degrees;  // x first
  NumberStyle style;
  // Each string ends at its last visible character, so a row holding only blanks is written "".
  std::vector<std::string> rows;  // from row 1; the rows after them are blank
};

// GoogleTest calls this to print a parameter, so a failing case is reported by its name rather
// than as raw bytes.
void PrintTo(const PhasorCase& c, std::ostream* os) { *os << c.name; }

// Builds each entry with std::polar, converting degrees by kPi / 180, and keeps the table's order.
// A magnitude of 0 gives 0 whatever the angle.
std::vector<Complex> entries_of(const PhasorCase& c) {
  std::vector<Complex> entries;
  for (auto [magnitude, degrees] : c.magnitude_and_degrees)
    entries.push_back(std::polar(magnitude, degrees * kPi / 180));
  return entries;
}

// Runs DrawsTheExpectedScreen once for each PhasorCase of the table below.
class PhasorScreen : public ::testing::TestWithParam<PhasorCase> {};

// Text written before drawing must not survive. Every row is compared in full, so the diagram has
// to clear or overwrite whatever was there.
TEST_P(PhasorScreen, DrawsTheExpectedScreen) {
  const PhasorCase& c = GetParam();
  Screen screen;
  screen.write("left over from the calculator screen");
  draw_phasor_diagram(screen, entries_of(c), c.style);
  for (int row = 1; row <= Screen::kRows; ++row) {
    // Rows past the table's last string are expected to be blank.
    const std::string want =
        row <= static_cast<int>(c.rows.size()) ? c.rows[static_cast<std::size_t>(row - 1)] : "";
    EXPECT_EQ(screen.line(row), want) << "row " << row;
  }
  // The title is 59 characters long, so the cursor is left just after it on column 60 of row 1.
  // Drawing must never have scrolled the screen.
  EXPECT_EQ(screen.column(), 60);  // after the title
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.scroll_count(), 0);
}

// Each case is named by its first field. The scale sits on row 3, centred on column 22 ("2",
// "100", "1.2e+01"), and is absent when every entry is zero. At 45 degrees the tip is at column 22
// + lround(20 × 0.707) = 36 and row 14 − lround(10 × 0.707) = 7. A tiny entry beside a far longer
// one still shows its label on a cell next to the origin. With twelve entries the labels reach 10
// to 12, and the legend widens by one column for them.
INSTANTIATE_TEST_SUITE_P(
    Table, PhasorScreen,
    ::testing::Values(
        PhasorCase{"SinglePhasorAt0Degrees",
                   {{2.0, 0.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                     2                       x  2 @ 0 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       " ....................+-------------------x",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"SinglePhasorAt45Degrees",
                   {{5.0, 45.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                     5                       x  5 @ 45 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :            /x",
                       "                     :          //",
                       "                     :        //",
                       "                     :      //",
                       "                     :    //",
                       "                     :  //",
                       "                     ://",
                       " ....................+....................",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"SinglePhasorAt90Degrees",
                   {{2.0, 90.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                     2                       x  2 @ 90 degrees",
                       "                     x",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       " ....................+....................",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"SinglePhasorAt180Degrees",
                   {{2.0, 180.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                     2                       x  2 @ 180 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       " x-------------------+....................",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"SinglePhasorAtMinus90Degrees",
                   {{2.0, -90.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                     2                       x  2 @ -90 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       " ....................+....................",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     x",
                   }},
        PhasorCase{"BalancedThreePhaseSet",
                   {{230.0, 0.0}, {230.0, -120.0}, {230.0, 120.0}, {0.0, 0.0}},
                   kGen3Degrees,
                   kThreePhaseDiagram},
        PhasorCase{"TinyEntryBesideALargeOne",
                   {{0.0001, 30.0}, {100.0, -90.0}, {0.0, 0.0}, {0.0, 0.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                    100                      x  0 @ 30 degrees",
                       "                     :                       y  100 @ -90 degrees",
                       "                     :                       z  0 @ 0 degrees",
                       "                     :                       4  0 @ 0 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       " ....................+x...................",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     |",
                       "                     y",
                   }},
        // z (1 at -45 degrees) beside 230: every tiny tip on the cell next to
        // the origin in its own direction, none hidden under another.
        PhasorCase{"TinyEntriesEachShowTheirTip",
                   {{std::sqrt(8.0), 45.0}, {5.0, 30.0}, {1.0, -45.0}, {230.0, 0.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                    230                      x  2.828 @ 45 degrees",
                       "                     :                       y  5 @ 30 degrees",
                       "                     :                       z  1 @ -45 degrees",
                       "                     :                       4  230 @ 0 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :x",
                       " ....................+y------------------4",
                       "                     :z",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"AllZero",
                   {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
                   kGen3Degrees,
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                                             x  0 @ 0 degrees",
                       "                     :                       y  0 @ 0 degrees",
                       "                     :                       z  0 @ 0 degrees",
                       "                     :                       4  0 @ 0 degrees",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       " ....................+....................",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                       "                     :",
                   }},
        PhasorCase{"EngineeringLegendAndATinyFourth",
                   {{230.0, 0.0}, {230.0, -120.0}, {230.0, 120.0}, {0.5, -30.0}},
                   NumberStyle{NumberFormat::kEngineering, 3, AngleMode::kDegrees},
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                    230                      x  230 @ 0 degrees",
                       "                     :                       y  230 @ -120 degrees",
                       "           z         :                       z  230 @ 120 degrees",
                       "            \\        :                       4  500m @ -30 degrees",
                       "             \\       :",
                       "              \\      :",
                       "               \\\\    :",
                       "                 \\   :",
                       "                  \\  :",
                       "                   \\ :",
                       "                    \\:",
                       " ....................+4------------------x",
                       "                    /:",
                       "                   / :",
                       "                  /  :",
                       "                 /   :",
                       "               //    :",
                       "              /      :",
                       "             /       :",
                       "            /        :",
                       "           y         :",
                       "                     :",
                   }},
        PhasorCase{"TwelveEntriesTwoDigitLabelsRadians",
                   {{1.0, 0.0},
                    {2.0, 30.0},
                    {3.0, 60.0},
                    {4.0, 90.0},
                    {5.0, 120.0},
                    {6.0, 150.0},
                    {7.0, 180.0},
                    {8.0, 210.0},
                    {9.0, 240.0},
                    {10.0, 270.0},
                    {11.0, 300.0},
                    {12.0, 330.0}},
                   NumberStyle{NumberFormat::kScientific, 13, AngleMode::kRadians},
                   {
                       "PHASOR DIAGRAM    Hit any key to return to the calculator..",
                       "",
                       "                  1.2e+01                    x   1e+00 @ 0 rad",
                       "                     :                       y   2e+00 @ 0.5235987755983 rad",
                       "                     :                       z   3e+00 @ 1.0471975511966 rad",
                       "                     :                       4   4e+00 @ 1.5707963267949 rad",
                       "                     :                       5   5e+00 @ 2.0943951023932 rad",
                       "                     :                       6   6e+00 @ 2.6179938779915 rad",
                       "                     :                       7   7e+00 @ 3.1415926535898 rad",
                       "                 5   :                       8   8e+00 @ -2.6179938779915 rad",
                       "                  \\  4                       9   9e+00 @ -2.0943951023932 rad",
                       "            6\\\\    \\ |  z                    10  1e+01 @ -1.5707963267949 rad",
                       "               \\\\\\\\ \\|//y                    11  1.1e+01 @ -1.0471975511966 rad",
                       " ........7---------\\\\+-x..................   12  1.2e+01 @ -0.5235987755983 rad",
                       "                /////|\\\\\\\\\\",
                       "            ////  // | \\   \\\\\\",
                       "         8//     /   |  \\     \\\\\\",
                       "                /    |   \\\\      \\\\\\\\",
                       "              //     |     \\         \\12",
                       "             9       |      \\",
                       "                     |       \\",
                       "                     10       11",
                       "                     :",
                       "                     :",
                   }}),
    [](const ::testing::TestParamInfo<PhasorCase>& info) { return std::string(info.param.name); });

// Where the tip of an entry must be, from the promised geometry.
struct Cell {
  int column;
  int row;
};

// Scales so that the longest entry reaches the radius. The column grows with the real part, and
// the row falls as the imaginary part grows, because rows count downward. For 5 at 45 degrees with
// longest 5, this gives column 22 + lround(14.14) = 36 and row 14 − lround(7.07) = 7.
Cell expected_tip(Complex z, double longest) {
  return {kOriginColumn + static_cast<int>(std::lround(kRadiusColumns * z.real() / longest)),
          kOriginRow - static_cast<int>(std::lround(kRadiusRows * z.imag() / longest))};
}

// One phasor at any angle: its label at its tip, the tip on the plot's edge
// (a row counting as two columns), and the angle on the screen that of the
// value within what cells can show.
TEST(PhasorGeometry, ASinglePhasorLooksLikeItsAngleAndReachesTheEdge) {
  // A fixed seed keeps the 2000 random angles the same on each run, so any failure can be
  // repeated.
  std::mt19937_64 random(20240623);
  for (int i = 0; i < 2000; ++i) {
    const double degrees = std::uniform_real_distribution<double>(-180, 180)(random);
    // Magnitudes from 1e-200 to 1e200 check that the picture depends on the angle alone and not on
    // how large the value is.
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-200, 200)(random));
    const Complex z = std::polar(magnitude, degrees * kPi / 180);
    Screen screen;
    draw_phasor_diagram(screen, std::vector<Complex>{z}, kGen3Degrees);
    // With a single entry, that entry is the longest, so its tip must lie on the plot's edge.
    const Cell tip = expected_tip(z, std::abs(z));
    // ASSERT ends the test here, because the distance and angle checks below would mean nothing if
    // the label were elsewhere.
    ASSERT_EQ(screen.cell(tip.column, tip.row).ch, 'x') << degrees;
    const double across = tip.column - kOriginColumn;
    // A row is two columns tall, so the rise is doubled to measure both directions in columns.
    const double up = 2.0 * (kOriginRow - tip.row);
    // Rounding moves the tip by at most half a column across and half a row (one column) up. That
    // puts it at most about 1.12 columns off the radius of 20, inside the allowed 1.2.
    EXPECT_NEAR(std::hypot(across, up), 2 * kRadiusRows, 1.2) << degrees;
    // atan2 of the doubled rise gives the drawn angle in −180 to 180. std::remainder then wraps
    // the difference into −180 to 180, so a tip drawn at 180 for an angle of −179.8 counts as 0.2
    // degrees off, not 359.8.
    double drawn = std::atan2(up, across) * 180 / kPi - degrees;
    drawn = std::remainder(drawn, 360.0);
    EXPECT_LE(std::fabs(drawn), 3.0) << degrees;
    // The shaft: every cell on the way is a line character.
    const int steps = std::max(std::abs(tip.column - kOriginColumn), std::abs(tip.row - kOriginRow));
    // The shaft is sampled once per cell along its longer direction, each sample rounded onto the
    // straight line. At 45 degrees the tip is 14 columns and 7 rows away, so the 13 cells between
    // origin and tip are checked. Starting at 1 and stopping before steps leaves out the origin's
    // '+' and the tip's label.
    for (int k = 1; k < steps; ++k) {
      const int column =
          kOriginColumn + static_cast<int>(std::lround(1.0 * k * (tip.column - kOriginColumn) / steps));
      const int row = kOriginRow + static_cast<int>(std::lround(1.0 * k * (tip.row - kOriginRow) / steps));
      ASSERT_NE(std::string("-/|\\").find(screen.cell(column, row).ch), std::string::npos)
          << degrees << " at " << column << "," << row;
    }
  }
}

// Whatever the entries, the diagram keeps to its places: nothing scrolls, row
// 2 stays blank for a window of 24 rows, nothing lies right of column 79, the
// plot stays left of the legend, every entry is listed or counted, and the
// labels of drawn entries are on the screen.
TEST(PhasorGeometry, AnyEntriesKeepToTheirPlaces) {
  // A separate fixed seed makes the 500 rounds repeatable.
  std::mt19937_64 random(20240624);
  // Values the drawing must survive: both signed zeros, infinity, NaN, the smallest subnormal and
  // the largest finite double.
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             5e-324,
                             1.7976931348623157e308};
  // One part in five is a special value. The rest are uniform in (−1, 1), scaled by 2 to a power
  // from −100 to 99, so entries within a round can differ by many orders of magnitude.
  auto part = [&] {
    if (random() % 5 == 0) return specials[random() % std::size(specials)];
    return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                      static_cast<int>(random() % 200) - 100);
  };
  for (int round = 0; round < 500; ++round) {
    // From 1 to 40 entries, enough that the legend sometimes cannot list them all.
    std::vector<Complex> entries(1 + random() % 40);
    for (Complex& z : entries) z = {part(), part()};
    // The casts draw format values 0 to 3 and angle modes 0 to 2, with the second field from 1 to
    // 13.
    const NumberStyle style{static_cast<NumberFormat>(random() % 4), static_cast<int>(1 + random() % 13),
                            static_cast<AngleMode>(random() % 3)};
    Screen screen;
    draw_phasor_diagram(screen, entries, style);
    SCOPED_TRACE("round " + std::to_string(round));
    // Any scroll would shift the whole picture, so it is checked before anything else.
    ASSERT_EQ(screen.scroll_count(), 0);
    ASSERT_EQ(screen.line(2), "");
    for (int row = 1; row <= Screen::kRows; ++row) {
      // The screen's last column stays blank on every row.
      ASSERT_EQ(screen.cell(Screen::kColumns, row).ch, ' ') << "row " << row;
      if (row >= 3) {
        // Column 45 is the blank gap between plot and legend, from row 3 (the scale's row)
        // downward.
        ASSERT_EQ(screen.cell(kLegendColumn - 1, row).ch, ' ') << "gap before the legend, row " << row;
      }
    }
    // The legend lists x, y, z, 4, ... in order, or says how many it left out.
    std::string legend;
    // Gathers the legend as text, one line per row from row 3, cutting each row at column 46.
    for (int row = 3; row <= Screen::kRows; ++row) {
      const std::string line = screen.line(row);
      // std::min keeps the start within the row, since substr throws std::out_of_range for a
      // position past the end. A row that stops short adds an empty line.
      legend += line.substr(std::min<std::size_t>(line.size(), kLegendColumn - 1)) + "\n";
    }
    // rfind with position 0 matches only at the start, so this asserts that the legend opens with
    // the label x and its two spaces.
    ASSERT_EQ(legend.rfind("x  ", 0), 0u) << legend;
    // Each line of an entry is whole: its modulus and angle, the modulus
    // alone before " @", or the angle alone with its unit.
    static const std::regex kWholeLine(
        R"(^\S+ @( \S+ (degrees|rad|pi rad))?$|^\S+ (degrees|rad|pi rad)$|^\(\d+ more not listed\)$)");
    // The pattern accepts four shapes: a full entry ("2 @ 0 degrees"), a first half ending in "
    // @", a second half holding the angle and unit alone, or the "(N more not listed)" notice.
    std::istringstream lines(legend);
    for (std::string line; std::getline(lines, line);) {
      // Empty lines come from rows the legend does not reach.
      if (line.empty()) continue;
      // Drops the label by skipping blanks after the first space. "x  2 @ 0 degrees" gives "2 @ 0
      // degrees". A continuation such as "   45 degrees" starts with a space, so it gives "45
      // degrees". The notice is kept whole.
      const std::string text =
          line[0] == '(' ? line : line.substr(line.find_first_not_of(' ', line.find(' ')));
      ASSERT_TRUE(std::regex_match(text, kWholeLine)) << "'" << line << "' in\n" << legend;
    }
    // Without a notice every entry must be listed, which for four or more entries means the label
    // 4 starts a line. With a notice, its count is read and checked.
    const std::size_t notice = legend.find(" more not listed)");
    if (notice == std::string::npos) {
      if (entries.size() >= 4) {
        ASSERT_NE(legend.find("\n4 "), std::string::npos) << legend;
      }
    } else {
      const std::size_t open = legend.rfind('(', notice);
      // std::stoi reads the digits after '(' and stops at the following space.
      const int left_out = std::stoi(legend.substr(open + 1));
      ASSERT_GE(left_out, 1);
      // At least one entry is left out, and at least one is listed.
      ASSERT_LT(left_out, static_cast<int>(entries.size()));
    }
  }
}

// Thirty equal entries of 1+1i (modulus √2, shown as 1.414 at 45 degrees) overflow the legend.
// Rows 3 to 24 hold labels x, y, z and 4 to 22, which is 22 entries, and row 25 counts the other
// 8. Two-digit labels widen the label field, so "x" is followed by three spaces.
TEST(PhasorGeometry, ALegendThatCannotHoldEveryEntrySaysHowManyItLeftOut) {
  std::vector<Complex> entries(30, Complex{1, 1});
  Screen screen;
  draw_phasor_diagram(screen, entries, kGen3Degrees);
  EXPECT_EQ(screen.line(3).substr(kLegendColumn - 1), "x   1.414 @ 45 degrees");
  EXPECT_EQ(screen.line(24).substr(kLegendColumn - 1), "22  1.414 @ 45 degrees");
  EXPECT_EQ(screen.line(25).substr(kLegendColumn - 1), "(8 more not listed)");
}

// Returns the text of a row from the legend's column on. substr throws if the row ends before
// column 45, so this is used only on rows that hold legend text.
std::string legend_line(const Screen& screen, int row) { return screen.line(row).substr(kLegendColumn - 1); }

// A legend entry never breaks a number: too long for its line it takes two
// whole lines, broken after " @"; too long for those, it has fewer digits,
// and at last a modulus in scientific notation (1e60 in fixed notation).
TEST(PhasorGeometry, ALegendEntryNeverBreaksANumber) {
  // The first entry has a modulus of about 158101.83 at −38.66 degrees, and with 10 decimals its
  // full line does not fit. 1e60 cannot fit in fixed notation at all. 1e20(1+i), modulus about
  // 1.414e20, fits only with its decimals dropped.
  const std::vector<Complex> entries{{123456.789, -98765.4321}, {1e60, 0}, {1e20, 1e20}, {1, 0}};
  Screen screen;
  draw_phasor_diagram(screen, entries, NumberStyle{NumberFormat::kFixed, 10, AngleMode::kDegrees});
  // The first half ends in " @". The second half goes on the next row, indented to line up under
  // the value.
  EXPECT_EQ(legend_line(screen, 3), "x  158101.8321465322 @");
  EXPECT_EQ(legend_line(screen, 4), "   -38.6598085088 degrees");
  // Every integer digit of 1e60 would not fit a line at any precision.
  EXPECT_EQ(legend_line(screen, 5), "y  1e+60 @ 0 degrees");
  // The modulus is printed as a double with no decimals, because the 10 decimals asked for would
  // not fit even on two lines.
  EXPECT_EQ(legend_line(screen, 6), "z  141421356237309509632 @");
  EXPECT_EQ(legend_line(screen, 7), "   45 degrees");
  // The last entry is short and keeps a single line; every row after a split entry moves down by
  // one. The scale 1e+60 starts at index 19, covering columns 20 to 24, so it is centred on the
  // origin's column 22 like the other scales.
  EXPECT_EQ(legend_line(screen, 8), "4  1 @ 0 degrees");
  // The scale, too long for its place in fixed notation, is written in scientific.
  EXPECT_EQ(screen.line(3).substr(0, kLegendColumn - 1).find("1e+60"), 19u);
}

// Beside an entry 100 times longer, or far longer, a short one still shows its
// tip: on the cell next to the origin whose direction on the screen (a row
// counting as two columns) is nearest its angle.
TEST(PhasorGeometry, EveryShortEntryShowsItsTipInItsDirection) {
  // A fixed seed makes the 2000 pairs repeatable.
  std::mt19937_64 random(20250612);
  // Offsets of the eight cells around the origin, as a column and a count of rows up. Below, the
  // row offset is doubled to get a direction.
  const Cell neighbours[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (int i = 0; i < 2000; ++i) {
    const double degrees = std::uniform_real_distribution<double>(-180, 180)(random);
    // Ratios run from 100 to 1e300. Scaled plainly, the unit entry would be at most 20 / 100 = 0.2
    // columns out and would round onto the origin's own cell.
    const double ratio = std::pow(10.0, std::uniform_real_distribution<double>(2, 300)(random));
    const Complex small = std::polar(1.0, degrees * kPi / 180);
    // The long entry's angle is random too, so its shaft may pass through the cell the short tip
    // needs.
    const Complex large = std::polar(ratio, std::uniform_real_distribution<double>(-kPi, kPi)(random));
    Screen screen;
    draw_phasor_diagram(screen, std::vector<Complex>{small, large}, kGen3Degrees);
    Cell best{0, 0};
    double best_distance = 1e9;
    // Picks the neighbour whose screen direction, with a row counted as two columns, is closest to
    // the angle. The comma operator updates both the distance and the cell.
    for (Cell n : neighbours) {
      const double d =
          std::fabs(std::remainder(std::atan2(2.0 * n.row, n.column) * 180 / kPi - degrees, 360.0));
      if (d < best_distance) best_distance = d, best = n;
    }
    // The neighbour directions are 0, ±63.4, ±90, ±116.6 and 180 degrees. The widest gap, from 0
    // to 63.4, leaves at most 31.7 degrees to the nearest one.
    ASSERT_LE(best_distance, 31.8) << degrees;  // every direction is within reach of a cell
    // Rows count downward, so a neighbour above the origin is at kOriginRow − 1.
    ASSERT_EQ(screen.cell(kOriginColumn + best.column, kOriginRow - best.row).ch, 'x')
        << degrees << " degrees beside " << ratio;
  }
}

// Tips on one cell show every name, x first.
TEST(PhasorGeometry, TipsOnOneCellShowEveryName) {
  // Both unit entries, at ±10 degrees, are nearest the cell right of the origin beside 100, so
  // their tips share column 23.
  const std::vector<Complex> entries{
      std::polar(1.0, 10 * kPi / 180), std::polar(1.0, -10 * kPi / 180), {100, 0}};
  Screen screen;
  draw_phasor_diagram(screen, entries, kGen3Degrees);
  // The shared cell's names take columns 23 to 25 as "x,y", x first. The shaft of z continues from
  // column 26 to its tip on column 42.
  EXPECT_EQ(screen.line(kOriginRow), " ....................+x,y----------------z");
}

}  // namespace

namespace {

// Where the terminal speaks UTF-8: box-drawing axes and arrows of braille
// dots. The dots are counted over the plot, 2 a column and 4 a row from its
// top left cell; the origin is the left dot of the second row of its cell.
constexpr int kPlotLeft = kOriginColumn - kRadiusColumns;
// The plot's top left cell is column 2, row 4; braille dot coordinates count from there.
constexpr int kPlotTop = kOriginRow - kRadiusRows;
constexpr int kOriginDotX = 2 * (kOriginColumn - kPlotLeft);
// The origin cell (column 22, row 14) spans dots x 40 to 41 and y 40 to 43, and the origin's own
// dot is (40, 41).
constexpr int kOriginDotY = 4 * (kOriginRow - kPlotTop) + 1;
// Two dots per column times 20 columns equals four dots per row times 10 rows, which is 40, so the
// radius is the same number of dots both ways.
constexpr int kRadiusDots = 2 * kRadiusColumns;

// Concatenates the text that many times; zero or fewer gives the empty string.
std::string repeated(std::string_view text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// Only the listed rows are checked; the rest of the screen is not compared in this test.
struct Utf8Case {
  double degrees;
  std::vector<std::pair<int, std::string>> rows;  // row, its text (the legend is on row 3 alone)
};

// One arrow along each axis, drawn by hand: the dots of a horizontal arrow
// are the second row of each cell (⠒), those of a vertical one the left
// column (⡇); the label is on the tip's cell and the cross stays on the origin.
TEST(PhasorInUtf8, ArrowsAlongTheAxes) {
  // U+2500, U+2502 and U+253C are the box-drawing horizontal, vertical and cross used for the
  // axes.
  const std::string across = "\u2500", down = "\u2502", cross = "\u253C";
  // U+2812 sets bits 0x02 and 0x10, the second dot row of both columns. U+2847 sets 0x01, 0x02,
  // 0x04 and 0x40, all four dots of the left column, matching kBits below.
  const std::string flat = "\u2812", upright = "\u2847";
  // Twenty-one blanks put the next character on the origin's column 22.
  const std::string pad(kOriginColumn - 1, ' ');
  // At 0 degrees, row 14 holds 20 axis lines, the cross, 19 flat braille cells and x on column 42,
  // while the row above keeps the plain axis. At 90 degrees, x is on row 4 with braille on rows 5
  // to 13, and row 14 stays all box lines. At −90 degrees the arrow mirrors down to row 24.
  const Utf8Case cases[] = {
      {0,
       {{kOriginRow, " " + repeated(across, 20) + cross + repeated(flat, 19) + "x"},
        {kOriginRow - 1, pad + down}}},
      {180, {{kOriginRow, " x" + repeated(flat, 19) + cross + repeated(across, 20)}}},
      {90,
       {{kPlotTop, pad + "x"},
        {kPlotTop + 1, pad + upright},
        {kOriginRow - 1, pad + upright},
        {kOriginRow, " " + repeated(across, 20) + cross + repeated(across, 20)},
        {kOriginRow + 1, pad + down}}},
      {-90, {{kOriginRow + 1, pad + upright}, {kOriginRow + 9, pad + upright}, {kOriginRow + 10, pad + "x"}}},
  };
  for (const Utf8Case& c : cases) {
    Screen screen;
    // Magnitude 2 is the only entry, so each arrow reaches the edge.
    draw_phasor_diagram(screen, std::vector<Complex>{std::polar(2.0, c.degrees * kPi / 180)}, kGen3Degrees,
                        CharacterSet::kUtf8);
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(screen.line(row), text) << c.degrees << " degrees, row " << row;
  }
}

using DotSet = std::set<std::pair<int, int>>;

// The braille dots the plot shows, in dots from its top left cell.
DotSet dots_in_plot(const Screen& screen) {
  // The bit of each braille dot, indexed by dot row and column. The left column's top three dots
  // are 0x01, 0x02 and 0x04 and its bottom one is 0x40; the right column's are 0x08, 0x10, 0x20
  // and 0x80.
  static constexpr unsigned kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  DotSet dots;
  // Scans rows 4 to 24 and columns 2 to 42, the plot's cells.
  for (int row = kPlotTop; row <= kOriginRow + kRadiusRows; ++row)
    for (int column = kPlotLeft; column <= kOriginColumn + kRadiusColumns; ++column) {
      const char32_t ch = screen.cell(column, row).ch;
      // Only the braille block U+2800 to U+28FF holds dots; box lines and labels are skipped.
      if (ch < 0x2800 || ch > 0x28FF) continue;
      // Each set bit becomes a dot, at two per column and four per row from the top left, so the
      // origin cell yields x 40 to 41 and y 40 to 43.
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
          if ((ch - 0x2800) & kBits[y][x])
            dots.insert({2 * (column - kPlotLeft) + x, 4 * (row - kPlotTop) + y});
    }
  return dots;
}

// Measures from (px, py) to the segment from (0, 0) to (x1, y1). The projection t is clamped to
// [0, 1], so points past either end measure to that end. For (3, 4) and a segment to (10, 0), t =
// 0.3 and the distance is 4. A zero-length segment measures to the origin.
double distance_to_segment(double px, double py, double x1, double y1) {
  const double length2 = x1 * x1 + y1 * y1;
  const double t = length2 == 0 ? 0 : std::clamp((px * x1 + py * y1) / length2, 0.0, 1.0);
  return std::hypot(px - t * x1, py - t * y1);
}

// Any entries: the title, the scale and the legend are the plain drawing's;
// the plot holds only blanks, box lines, braille and labels; every dot lies
// on an arrow from the origin's dot to a tip's dot; and a lone entry's label
// is on the cell of its tip's dot, the arrow's dots reaching up to it.
TEST(PhasorInUtf8, TheSamePictureInFinerLines) {
  // A fixed seed makes the 400 rounds repeatable.
  std::mt19937_64 random(20250701);
  for (int round = 0; round < 400; ++round) {
    // One to five entries with magnitudes from 1e-3 to 1e3, so some are far shorter than the
    // longest.
    std::vector<Complex> entries(1 + random() % 5);
    for (Complex& z : entries)
      z = std::polar(std::pow(10.0, std::uniform_real_distribution<double>(-3, 3)(random)),
                     std::uniform_real_distribution<double>(-kPi, kPi)(random));
    // The same entries are drawn with both character sets, so the ASCII screen serves as the
    // reference outside the plot.
    Screen plain, fine;
    draw_phasor_diagram(plain, entries, kGen3Degrees, CharacterSet::kAscii);
    draw_phasor_diagram(fine, entries, kGen3Degrees, CharacterSet::kUtf8);
    SCOPED_TRACE("round " + std::to_string(round));
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int column = 1; column <= Screen::kColumns; ++column) {
        const char32_t ch = fine.cell(column, row).ch;
        // The plot area runs from row 4 down and from column 1 to 44, left of the legend's gap.
        // Everything else (title, scale and legend) must match the ASCII drawing exactly.
        const bool in_plot = row >= kPlotTop && column <= kLegendColumn - 2;
        if (!in_plot) {
          ASSERT_EQ(ch, plain.cell(column, row).ch) << column << "," << row;
        } else {
          // Labels are ASCII letters and digits, with commas between shared names; blanks are
          // allowed too.
          const bool label = ch < 0x80 && (std::isalnum(static_cast<int>(ch)) || ch == ',' || ch == ' ');
          const bool line = ch == 0x2500 || ch == 0x2502 || ch == 0x253C || (ch >= 0x2800 && ch <= 0x28FF);
          ASSERT_TRUE(label || line) << static_cast<unsigned>(ch) << " at " << column << "," << row;
        }
      }
    // The origin cell must hold the box-drawing cross, whatever the entries.
    ASSERT_EQ(fine.cell(kOriginColumn, kOriginRow).ch, U'\u253C');
    double longest = 0;
    for (Complex z : entries) longest = std::max(longest, std::abs(z));
    std::vector<std::pair<int, int>> tips;
    // Tips are measured in dots from the origin's dot, with y counting up. The longest entry lands
    // 40 dots out, on the plot's edge.
    for (Complex z : entries)
      tips.push_back({static_cast<int>(std::lround(kRadiusDots * z.real() / longest)),
                      static_cast<int>(std::lround(kRadiusDots * z.imag() / longest))});
    // A tip whose dot would lie in the origin's cell moves to the next cell,
    // some dots away.
    auto in_origin_cell = [](int x, int y) { return x / 2 == kOriginDotX / 2 && y / 4 == kOriginDotY / 4; };
    const DotSet dots = dots_in_plot(fine);
    for (auto [x, y] : dots) {
      double nearest = 1e9;
      for (auto [tx, ty] : tips) {
        // Integer division maps a dot to its cell. A tip that would fall in the origin's cell is
        // moved to the next cell, so its dots may lie up to 4.5 dots from the computed arrow.
        // Other arrows allow 0.75 dots for rounding.
        const double allowance = in_origin_cell(kOriginDotX + tx, kOriginDotY - ty) ? 4.5 : 0.75;
        // The dot's y is flipped, since distance_to_segment measures from the origin with y up.
        nearest =
            std::min(nearest, distance_to_segment(x - kOriginDotX, kOriginDotY - y, tx, ty) - allowance);
      }
      // Every dot must belong to some arrow, within that arrow's allowance.
      ASSERT_LE(nearest, 0) << "dot " << x << "," << y;
    }
    if (entries.size() == 1) {
      const auto [tx, ty] = tips[0];
      // Maps the tip's dot to its cell: a tip at (40, 0) is at column 2 + 80 / 2 = 42 and row 4 +
      // 41 / 4 = 14.
      const int column = kPlotLeft + (kOriginDotX + tx) / 2, row = kPlotTop + (kOriginDotY - ty) / 4;
      ASSERT_EQ(fine.cell(column, row).ch, U'x') << tx << "," << ty;
      // Each step along the arrow's longer direction has its dot, but where
      // the origin's cross or the label covers it.
      const bool across = std::abs(tx) >= std::abs(ty);
      // The arrow is stepped one dot at a time along its longer direction. The shorter direction
      // is rounded and may be off by one.
      const int steps = std::max(std::abs(tx), std::abs(ty));
      for (int k = 1; k < steps; ++k) {
        const double fx = kOriginDotX + 1.0 * k * tx / steps, fy = kOriginDotY - 1.0 * k * ty / steps;
        bool covered = false, found = false;
        // Checks the rounded dot and its two neighbours across the stepping direction, since a
        // line of dots may step to either side.
        for (int d = -1; d <= 1; ++d) {
          const int x = across ? static_cast<int>(std::lround(fx)) : static_cast<int>(std::lround(fx)) + d;
          const int y = across ? static_cast<int>(std::lround(fy)) + d : static_cast<int>(std::lround(fy));
          const int c = kPlotLeft + x / 2, r = kPlotTop + y / 4;
          // A position inside the tip's cell or the origin's cell counts as covered, because the
          // label and the cross take those cells.
          covered = covered || (c == column && r == row) || (c == kOriginColumn && r == kOriginRow);
          found = found || dots.count({x, y}) != 0;
        }
        // Every step must have a dot or be covered.
        ASSERT_TRUE(found || covered)
            << "no dot near " << fx << "," << fy << " of the tip " << tx << "," << ty;
      }
    }
  }
}

}  // namespace
