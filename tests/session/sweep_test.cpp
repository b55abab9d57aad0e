// The word sweep through the real command loop: a macro played for each
// frequency of a logarithmic grid, the Bode screen and its marker, and
// everything left as it was afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/safe_text.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macro_source.h"
#include "math/math_constants.h"
#include "scratch_dir.h"
#include "session.h"
#include "sweep/response_curves.h"

namespace {

using Macros = std::vector<std::pair<std::string, std::string>>;

// An RC low-pass, R = 4.7 kOhm, C = 33 nF: H = 1 / (1 + j 2 pi f R C).
constexpr double kR = 4700;
constexpr double kC = 33e-9;
const char* kLowPass = "2*pi;*i*4700*33e-9*1+inv;";
const double kCorner = 1 / (2 * kPi * kR * kC);  // 1026 Hz

// A series RLC, the output across R: H = R / (R + j w L + 1 / (j w C)), with
// the maximum at 1 / (2 pi sqrt(L C)) = 5033 Hz.
const char* kResonant = "2*pi;*i*>9;0.01*<9;100e-9*inv;+100+100;xy;/";
constexpr double kL = 0.01;
constexpr double kCapacitor = 100e-9;

// The sweep from 10 Hz to 1 MHz: 5 decades of 28 points, 141 in all.
constexpr double kStepFactor = 1.0857543;  // 10^(1/28)
const char* kTenToMega = "10<enter>1e6<enter>sweep<enter>";

Session swept(const Macros& macros, const std::string& keys, CharacterSet set = CharacterSet::kAscii) {
  Session s;
  static_cast<ScriptKeyboard&>(keyboard()).use_character_set(set);
  for (const auto& [key, body] : macros) add_macro(s.table(), key, body);
  s.type(keys);
  EXPECT_FALSE(s.run()) << keys;
  return s;
}

struct Readout {
  double frequency = 0;
  double decibels = 0;
  double degrees = 0;
};

// The numbers of the readout line: "f 1026.287 Hz  H ... -3.01 dB  -45 deg".
Readout readout_of(const std::string& line) {
  static const std::regex pattern(R"(^f (\S+) Hz  H .*  (\S+) dB  (\S+) deg)");
  std::smatch m;
  Readout r;
  EXPECT_TRUE(std::regex_search(line, m, pattern)) << line;
  if (m.empty()) return r;
  r.frequency = std::stod(m[1]);
  r.decibels = std::stod(m[2]);
  r.degrees = std::stod(m[3]);
  return r;
}

double low_pass_db(double f) { return -10 * std::log10(1 + std::pow(f / kCorner, 2)); }

TEST(SweepLowPass, TheMinus3DecibelMarkerIsAtTheCornerAndEnterPushesIt) {
  const Session s = swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>3");
  const Readout r = readout_of(s.line(24));
  EXPECT_NEAR(r.frequency / kCorner, 1, kStepFactor - 1) << s.line(24);
  EXPECT_NEAR(r.degrees, -45, 2.5) << s.line(24);
  EXPECT_NEAR(r.decibels, low_pass_db(10) - 3.01, 0.006) << s.line(24);

  swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>3<enter>");
  const double f = calc.stack[1].real();
  const Complex h = calc.stack[0];
  EXPECT_NEAR(f / kCorner, 1, 0.01) << "interpolated between two points";
  EXPECT_NEAR(std::arg(h) * 180 / kPi, -45, 0.5);
  EXPECT_NEAR(std::abs(h), std::sqrt(0.5), 0.001);
  EXPECT_EQ(calc.stack[2], Complex(1e6, 0));
  EXPECT_EQ(calc.stack[3], Complex(10, 0));
}

TEST(SweepLowPass, FallsTwentyDecibelsADecadeWellAboveTheCorner) {
  std::vector<Readout> decades;
  for (const char* keys : {"<home><pageup><pageup><pageup>", "<end><pagedown>", "<end>"}) {
    Session s = swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>" + keys);
    decades.push_back(readout_of(s.line(24)));
  }
  EXPECT_EQ(decades[0].frequency, 1e4);
  EXPECT_EQ(decades[1].frequency, 1e5);
  EXPECT_EQ(decades[2].frequency, 1e6);
  for (const Readout& r : decades) {
    EXPECT_NEAR(r.decibels, low_pass_db(r.frequency), 0.006) << r.frequency;
    EXPECT_NEAR(r.degrees, -std::atan(r.frequency / kCorner) * 180 / kPi, 0.06) << r.frequency;
  }
  EXPECT_NEAR(decades[2].decibels - decades[1].decibels, -20, 0.01);
  EXPECT_NEAR(decades[1].decibels - decades[0].decibels, -20, 0.05);
}

// The labels of a plot's scale, read from the screen: the value of each
// labelled row.
std::vector<std::pair<int, double>> scale_labels(const Session& s, int top) {
  std::vector<std::pair<int, double>> labels;
  for (int row = top; row < top + 9; ++row) {
    const std::string line = s.line(row);
    if (line.size() < 9 || line[8] != '+') continue;
    labels.emplace_back(row, std::stod(line.substr(0, 8)));
  }
  return labels;
}

// Every column of a plot holds the curve on the row where the value at its
// frequency lies, as the scale's labels say.
void expect_curve_follows(const Session& s, int top, double (*value)(double), const char* what) {
  const auto labels = scale_labels(s, top);
  ASSERT_EQ(labels.size(), 5u) << what;
  const double step = labels[0].second - labels[1].second;
  for (std::size_t k = 1; k < labels.size(); ++k) {
    EXPECT_EQ(labels[k].first - labels[k - 1].first, 2) << what;
    EXPECT_NEAR(labels[k - 1].second - labels[k].second, step, 1e-9) << what;
  }
  const double high = labels.front().second;
  const double low = labels.back().second;
  for (int column = 10; column <= 79; ++column) {
    const double f = 10 * std::pow(1e5, (column - 10) / 69.0);
    const double exact_row = top + (high - value(f)) / (high - low) * 8;
    bool found = false;
    for (int row = top; row < top + 9; ++row) {
      const char c = s.screen().cell(column, row).ch;
      if (c != ' ' && c != ':' && std::fabs(row - exact_row) <= 0.7) found = true;
    }
    EXPECT_TRUE(found) << what << " at column " << column << ", row " << exact_row;
  }
}

double low_pass_degrees(double f) { return -std::atan(f / kCorner) * 180 / kPi; }

TEST(SweepLowPass, TheScreenShowsBothCurvesOnRoundScalesAndTheDecades) {
  Session s = swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>");
  EXPECT_EQ(s.line(1), "SWEEP f1  10 Hz to 1M Hz  141 points");
  EXPECT_EQ(s.line(2), "");
  expect_curve_follows(s, 3, low_pass_db, "magnitude");
  expect_curve_follows(s, 13, low_pass_degrees, "phase");
  EXPECT_EQ(s.line(3).substr(0, 9), "    0 dB+");
  EXPECT_EQ(s.line(13).substr(0, 9), "   0 deg+");
  // The decade marks on both axis rows, each labelled under its mark, the
  // axis from column 10 to 79.
  const std::string labels[] = {"10", "100", "1k", "10k", "100k", "1M"};
  for (int decade = 0; decade <= 5; ++decade) {
    const int mark = 10 + static_cast<int>(std::lround(decade * 69 / 5.0));
    EXPECT_EQ(s.screen().cell(mark, 12).ch, '+') << decade;
    EXPECT_EQ(s.screen().cell(mark, 22).ch, '+') << decade;
    const std::string& label = labels[decade];
    const int first =
        std::min(mark - static_cast<int>(label.size() - 1) / 2, 81 - static_cast<int>(label.size()));
    EXPECT_EQ(s.line(23).substr(static_cast<std::size_t>(first - 1), label.size()), label) << s.line(23);
  }
  EXPECT_EQ(s.line(25), "m max  n min  3 -3dB  0 0dB  p phase margin  w write  Enter push  Esc back");
}

double resonant_db(double f) {
  const double w = 2 * kPi * f;
  return decibels(100.0 / Complex(100, w * kL - 1 / (w * kCapacitor)));
}

bool in_plot(int column, int row) {
  return column >= 10 && column <= 79 && ((row >= 3 && row <= 11) || (row >= 13 && row <= 21));
}

// Where the terminal speaks UTF-8 the axes are box lines and the curves
// braille dots; it is the same picture: the frame, the labels and the texts
// stand where the plain ones do, and in every column of a plot the curve
// passes a row that it passes in the plain drawing.
TEST(SweepScreen, TheSamePictureInBrailleAndInAscii) {
  const std::pair<Macros, std::string> sweeps[] = {
      {{{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>3"},
      {{{"f1", kResonant}}, "100<enter>100e3<enter>sweep<enter><f1>m"},
      {{{"f1", "100_inv;"}}, std::string(kTenToMega) + "<f1>"},
  };
  for (const auto& [macros, keys] : sweeps) {
    const Screen plain = swept(macros, keys).screen();
    const Screen fine = swept(macros, keys, CharacterSet::kUtf8).screen();
    int braille = 0;
    for (int column = 1; column <= 80; ++column) {
      for (int row = 1; row <= 25; ++row) {
        const char32_t c = fine.cell(column, row).ch;
        if (c > 0x2800 && c <= 0x28FF) ++braille;
        if (in_plot(column, row)) continue;
        EXPECT_EQ(ascii_stand_in(c), static_cast<char>(plain.cell(column, row).ch))
            << keys << " at " << column << "," << row;
      }
      for (int top : {3, 13}) {
        std::vector<int> plain_rows, fine_rows;
        for (int row = top; row < top + 9; ++row) {
          const char32_t p = plain.cell(column, row).ch;
          const char32_t f = fine.cell(column, row).ch;
          if (p != U' ' && p != U':') plain_rows.push_back(row);
          if (f > 0x2800 && f <= 0x28FF) fine_rows.push_back(row);
        }
        const bool shared = std::any_of(plain_rows.begin(), plain_rows.end(), [&](int row) {
          return std::find(fine_rows.begin(), fine_rows.end(), row) != fine_rows.end();
        });
        if (column >= 10 && column <= 79) {
          EXPECT_TRUE(shared || (plain_rows.empty() && fine_rows.empty()))
              << keys << " column " << column << " from row " << top;
        }
      }
    }
    EXPECT_GE(braille, 2 * 70) << keys;
  }
}

TEST(SweepResonant, TheMaximumIsAtTheResonance) {
  Session s = swept({{"f1", kResonant}}, "100<enter>100e3<enter>sweep<enter><f1>m<enter>");
  const double resonance = 1 / (2 * kPi * std::sqrt(kL * kCapacitor));
  const double half_step = std::pow(10.0, 0.5 / 47);  // 142 points, 47 a decade
  const double f = calc.stack[1].real();
  EXPECT_LE(std::max(f / resonance, resonance / f), half_step) << f;
  EXPECT_NEAR(std::abs(calc.stack[0]), 1, 0.02);
  EXPECT_NEAR(decibels(calc.stack[0]), resonant_db(f), 1e-9);
  EXPECT_EQ(calc.memory[9], Complex(0, 0)) << "the register the macro used";
}

// A pole exactly on a point of the grid: the division there is refused, and
// that point is a gap; the rest is drawn.
TEST(SweepGaps, APoleOnAGridPointIsAGapAndTheRestIsDrawn) {
  const std::string keys = std::string(kTenToMega) + "<f1><home><pageup>";
  Session s = swept({{"f1", "100_inv;"}}, keys);
  EXPECT_EQ(s.line(1), "SWEEP f1  10 Hz to 1M Hz  141 points, 1 gap");
  EXPECT_EQ(s.line(24), "f 100 Hz  no value: the macro failed here");
  const int pole = 10 + 69 / 5;  // the column of 100 Hz
  for (int column : {10, pole - 2, pole + 2, 79}) {
    bool drawn = false;
    for (int row = 3; row <= 11; ++row)
      drawn = drawn || std::string("'-.|/\\\\").find(s.screen().cell(column, row).ch) != std::string::npos;
    EXPECT_TRUE(drawn) << "column " << column;
  }
  EXPECT_EQ(swept({{"f1", "100_inv;"}}, keys + "<enter>").line(24),
            "No value at the marker: nothing to push");
  swept({{"f1", "100_inv;"}}, keys + "<enter>q");
  EXPECT_EQ(calc.stack[0], Complex(1e6, 0));
  EXPECT_EQ(calc.stack[1], Complex(10, 0));
}

// A macro that would read a key (a message, a prompt, a screen of its own)
// fails at every point; the keys typed after the sweep are all still there.
TEST(SweepGaps, AMacroThatReadsKeysFailsEverywhereAndTakesNoKey) {
  for (const char* body : {"recordmacro;", "loadmacros;", "savemacros;", "h;", "phasor;", "amort;", "1;0/",
                           "showmacros;", "sweep;", "{f1}", "q;", "2;{@z}"}) {
    const Macros macros = {{"f1", body}, {"@z", "{f1}"}};
    const std::string keys = std::string(kTenToMega) + "<f1>";
    EXPECT_EQ(swept(macros, keys).line(1), "SWEEP f1  10 Hz to 1M Hz  141 points, 141 gaps") << body;
    Session s = swept(macros, keys + "q7<enter>");
    EXPECT_EQ(calc.stack[0], Complex(7, 0)) << body;
    EXPECT_EQ(calc.stack[1], Complex(1e6, 0)) << body;
    EXPECT_EQ(s.keys_left(), 0u) << body;
  }
}

TEST(SweepEsc, EscTypedDuringTheSweepStopsItAndShowsWhatIsDone) {
  Session s =
      swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1><ahead><later><later><esc></ahead><end>");
  EXPECT_EQ(s.line(1), "SWEEP f1  10 Hz to 1M Hz  stopped after 3 of 141 points");
  EXPECT_TRUE(s.line(24).ends_with("Hz  no value: the macro failed here")) << s.line(24);
  s = swept({{"f1", kLowPass}},
            std::string(kTenToMega) + "<f1><ahead><later><later><esc></ahead><home><right><right><enter>");
  EXPECT_NEAR(calc.stack[1].real(), 10 * std::pow(10.0, 2 / 28.0), 1e-9);
}

TEST(SweepEsc, EscStopsARunThatPlaysOnAndThePointIsNotCounted) {
  std::string body;
  for (int i = 0; i < 400; ++i) body += "1;";
  Session s = swept({{"f1", body}}, std::string(kTenToMega) + "<f1><ahead><esc></ahead>");
  EXPECT_EQ(s.line(1), "SWEEP f1  10 Hz to 1M Hz  stopped after 0 of 141 points");
}

// Whatever the runs did, the values, the settings and undo are as they were.
TEST(SweepLeaves, NothingOfTheRunsRemains) {
  const char* body = "eng;fix;7;setprecision;memh;r;real;slowmacro;>5;3;setstacksize;clearall;<5;";
  for (const char* leave : {"q", "<esc>"}) {
    const std::string keys = std::string("4,2<enter>>8<enter>") + kTenToMega + "<f1>" + leave;
    Session s = swept({{"f1", body}}, keys);
    EXPECT_EQ(calc.stack_size(), 10);
    EXPECT_EQ(calc.stack[0], Complex(1e6, 0));
    EXPECT_EQ(calc.stack[1], Complex(10, 0));
    EXPECT_EQ(calc.stack[2], Complex(4, 2));
    EXPECT_EQ(calc.memory[8], Complex(4, 2));
    EXPECT_EQ(calc.memory[5], Complex(0, 0));
    EXPECT_EQ(calc.settings(), DisplaySettings{});
    EXPECT_FALSE(calc.slow_macros);
    EXPECT_EQ(s.line(2).substr(0, 15), "h or ? for help");
    swept({{"f1", body}}, keys + "undo<enter>");
    EXPECT_EQ(calc.stack[0], Complex(10, 0)) << "undo takes back the step before the sweep";
  }
}

TEST(SweepLeaves, EnterPushesTheMarkerAsOneStepOfUndo) {
  const std::string keys = std::string(kTenToMega) + "<f1><home><enter>";
  swept({{"f1", kLowPass}}, keys);
  EXPECT_EQ(calc.stack[1], Complex(10, 0));
  const Complex expected = 1.0 / Complex(1, 2 * kPi * 10 * kR * kC);
  EXPECT_NEAR(std::abs(calc.stack[0] - expected), 0, 1e-15);
  EXPECT_EQ(calc.stack[2], Complex(1e6, 0));
  swept({{"f1", kLowPass}}, keys + "undo<enter>");
  EXPECT_EQ(calc.stack[0], Complex(1e6, 0));
  EXPECT_EQ(calc.stack[1], Complex(10, 0));
  EXPECT_EQ(calc.stack[2], Complex(0, 0));
}

// An undo typed in the macro takes back the macro's last line, within the run.
TEST(SweepLeaves, UndoInTheMacroActsWithinTheRun) {
  swept({{"f1", "5;undo;3*"}}, std::string(kTenToMega) + "<f1><end><enter>");
  EXPECT_EQ(calc.stack[0], Complex(3e6, 0));
  EXPECT_EQ(calc.stack[1], Complex(1e6, 0));
}

// Macros called in braces play as they do at the keyboard, and a line the
// body leaves unfinished is ended as by Enter.
TEST(SweepMacros, CallsInBracesAndAnUnfinishedLastLine) {
  const std::string keys = std::string(kTenToMega) + "<f1>3";
  const std::string expected = swept({{"f1", kLowPass}}, keys).text();
  for (const Macros& macros : {Macros{{"f1", "{@a}{@b}"}, {"@a", "2*pi;*i*"}, {"@b", "4700*33e-9*1+inv"}},
                               Macros{{"f1", "2*pi;*i*4700*33e-9*1+inv"}},
                               Macros{{"f1", "{@a}inv"}, {"@a", "2*pi;*i*4700*33e-9*1+"}}}) {
    EXPECT_EQ(swept(macros, keys).text(), expected) << macros[0].second;
  }
}

// A macro that types sweep: the key and the Bode screen's keys come from the
// keyboard, and afterwards the macro goes on where it was, also when the
// swept macro is the one playing or calls it.
TEST(SweepMacros, AMacroThatSweepsGoesOnAfterwards) {
  struct Case {
    const char* keys;  // after F2
    std::vector<Complex> stack;
  };
  const Case cases[] = {
      {"<f1><home><enter>", {7, 1.0 / Complex(1, 2 * kPi * 10 * kR * kC), 10, 1e6, 10}},
      {"<f1>q", {7, 1e6, 10, 0}},
      // F2 swept by itself: every run asks for a key, so every point is a gap.
      {"<f2>q", {7, 1e6, 10, 0}},
  };
  for (const Case& c : cases) {
    const Session s = swept({{"f1", kLowPass}, {"f2", "10;1e6;sweep;7;"}}, std::string("<f2>") + c.keys);
    for (std::size_t i = 0; i < c.stack.size(); ++i)
      EXPECT_NEAR(std::abs(calc.stack[i] - c.stack[i]), 0, 1e-15) << c.keys << " entry " << i;
    EXPECT_EQ(s.line(2).substr(0, 15), "h or ? for help") << c.keys;
  }
}

// Keys the sweep reads are not recorded; the line that typed it is.
TEST(SweepMacros, ARecordingRecordsTheLineButNotTheSweepsKeys) {
  Session s =
      swept({{"f1", kLowPass}}, std::string("recordmacro<enter><@r>") + kTenToMega + "<f1>m<right>q<esc>");
  EXPECT_EQ(body_of(s.table(), "@r"), "10\n1e6\nsweep\n");
}

TEST(SweepRefusals, BadEndsAndKeysAreToldAndChangeNothing) {
  struct Case {
    const char* start;
    const char* stop;
    const char* key;
    const char* told;
  };
  const char* kBadEnds = "both real, above 0 and not equal.  Hit any key to continue..";
  const Case cases[] = {
      {"0", "1e3", "", kBadEnds},
      {"-10", "1e3", "", kBadEnds},
      {"10", "1e3,1", "", kBadEnds},
      {"1e3", "1e3", "", kBadEnds},
      {"10", "1e3", "a", "The macro key must be <alt>key or function key.. hit any key to continue"},
      {"10", "1e3", "<f2>", "No macro on f2 to sweep.. hit any key to continue"},
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(c.start) + "<enter>" + c.stop + "<enter>sweep<enter>" + c.key;
    const Session s = swept({{"f1", kLowPass}}, keys);
    EXPECT_NE(s.text().find(c.told), std::string::npos) << keys << "\n" << s.text();
    swept({{"f1", kLowPass}}, keys + "x7<enter>");
    EXPECT_EQ(calc.stack[0], Complex(7, 0)) << keys;
    EXPECT_EQ(calc.stack[3], Complex(0, 0)) << keys;
  }
  // Esc at the key prompt: nothing said, nothing changed.
  swept({{"f1", kLowPass}}, "10<enter>1e3<enter>sweep<enter><esc>7<enter>");
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(1e3, 0));
}

std::vector<std::vector<std::string>> table_of(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST(SweepFile, WritesAHeaderAndEveryPointAsNumbersThatReadBack) {
  ScratchDir dir;
  const Macros macros = {{"f1", "{@a}"}, {"@a", "1000_inv;"}};
  Session s = swept(macros, std::string(kTenToMega) + "<f1>wpoints.tsv<enter>");
  EXPECT_EQ(s.line(24), "141 points written to points.tsv");
  const std::string written = read_bytes("points.tsv");
  const auto rows = table_of(written);
  ASSERT_EQ(rows.size(), 142u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"# f_Hz", "re_H", "im_H", "dB", "deg"}));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 5u) << i;
    const double f = std::stod(rows[i][0]);
    EXPECT_NEAR(f, 10 * std::pow(10.0, static_cast<double>(i - 1) / 28), 1e-9 * f);
    if (f == 1000) {
      EXPECT_EQ(rows[i], (std::vector<std::string>{"1000", "nan", "nan", "nan", "nan"}));
      continue;
    }
    const Complex h(std::stod(rows[i][1]), std::stod(rows[i][2]));
    EXPECT_NEAR(h.real() * (f - 1000), 1, 1e-15) << rows[i][1];
    EXPECT_EQ(h.imag(), 0);
    EXPECT_NEAR(std::stod(rows[i][3]), 20 * std::log10(std::abs(h)), 1e-12);
    EXPECT_NEAR(std::stod(rows[i][4]), f < 1000 ? 180 : 0, 1e-12);
  }
  // Asked before a file is replaced: n keeps it, y replaces it.
  swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>wpoints.tsv<enter>n");
  EXPECT_EQ(read_bytes("points.tsv"), written);
  swept({{"f1", kLowPass}}, std::string(kTenToMega) + "<f1>wpoints.tsv<enter>y");
  EXPECT_EQ(table_of(read_bytes("points.tsv"))[57][1].substr(0, 4), "0.51");
}

TEST(SweepMarker, SearchesJumpOrSayWhatTheyFoundNothingOf) {
  const std::string keys = std::string(kTenToMega) + "<f1>";
  EXPECT_EQ(readout_of(swept({{"f1", kLowPass}}, keys + "<end>m").line(24)).frequency, 10);
  EXPECT_EQ(readout_of(swept({{"f1", kLowPass}}, keys + "n").line(24)).frequency, 1e6);
  EXPECT_EQ(swept({{"f1", kLowPass}}, keys + "0").line(24), "|H| never crosses 0 dB in this sweep");
  EXPECT_EQ(swept({{"f1", kLowPass}}, keys + "p").line(24), "|H| never crosses 0 dB: no phase margin");
}

// A loop gain 1000 / (j f) / (1 + j f / 1000) crosses 0 dB at 786.15 Hz with
// the phase at -128.17 degrees: a phase margin of 51.83 degrees.
TEST(SweepMarker, ThePhaseMarginReadsAtTheZeroDecibelCrossing) {
  Session s = swept({{"f1", ">9;i*inv;1000*<9;1000/i*1+/"}}, std::string(kTenToMega) + "<f1>p");
  const Readout r = readout_of(s.line(24));
  EXPECT_NEAR(r.frequency, 786.15, 786.15 * 0.01) << s.line(24);
  EXPECT_NEAR(r.decibels, 0, 0.005);
  static const std::regex margin(R"(margin (\S+) deg$)");
  std::smatch m;
  const std::string line = s.line(24);
  ASSERT_TRUE(std::regex_search(line, m, margin)) << line;
  EXPECT_NEAR(std::stod(m[1]), 51.83, 0.3);
  EXPECT_NEAR(r.degrees, -128.17, 0.3);
}

}  // namespace
