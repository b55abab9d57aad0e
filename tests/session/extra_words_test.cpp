// The words beyond the classic set through the real command loop: eng,
// phasor and copy.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "core/entry_text.h"
#include "random_double.h"
#include "session.h"
#include "three_phase_diagram.h"

namespace {

std::string status_with(const std::string& format) {
  return "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  " + format;
}

TEST(EngWord, ShowsPartsAndModulusWithPrefixesAndTheAngleFixed) {
  Session s;
  s.type("eng<enter>100e-6<enter>4700,-0.0022<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(2), status_with("eng(3)"));
  EXPECT_EQ(s.line(7), "(100u, 0) = 100u @ 0 degrees");
  EXPECT_EQ(s.line(8), "(4.7k, -2.2m) = 4.7k @ -0 degrees");
  EXPECT_EQ(calc.number_format, NumberFormat::kEngineering);
}

// The angle of the polar text is fixed at the precision in eng as in every
// format: half a degree is not 500 milli-degrees.
TEST(EngWord, WritesTheAngleWithoutAPrefixInEveryUnit) {
  for (const auto& [unit, x_line] :
       {std::pair{"d", "(1, -8.73m) = 1 @ -0.5 degrees"}, std::pair{"p", "(1, -8.73m) = 1 @ -0.003 pi rad"},
        std::pair{"r", "(1, -8.73m) = 1 @ -0.009 rad"}}) {
    Session s;
    s.type(std::string("eng<enter>1d-0.5<enter>") + unit + "<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.line(8), x_line) << unit;
  }
}

TEST(EngWord, PrecisionCountsDigitsAndTheClassicWordsGoBack) {
  Session s;
  s.type("12345678<enter>ENG<enter>5<enter>setprecision<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(2), status_with("eng(5)"));
  EXPECT_EQ(s.line(8), "(12.346M, 0) = 12.346M @ 0 degrees");
  for (const auto& [word, status, x_line] :
       {std::tuple{"gen", "gen(5)", "(1.23457e+07, 0) = 1.23457e+07 @ 0 degrees"},
        std::tuple{"fix", "fix(5)", "(12345678, 0) = 12345678 @ 0 degrees"},
        std::tuple{"sci", "sci(5)", "(1.23457e+07, 0e+00) = 1.23457e+07 @ 0 degrees"}}) {
    Session t;
    t.type(std::string("12345678<enter>eng<enter>5<enter>setprecision<enter>") + word + "<enter>");
    EXPECT_FALSE(t.run());
    EXPECT_EQ(t.line(2), status_with(status)) << word;
    EXPECT_EQ(t.line(8), x_line) << word;
  }
}

TEST(EngWord, TheMemoryViewUsesItInEveryMode) {
  Session s;
  s.type("eng<enter>0.0022,1e-9<enter>>3<enter>memb<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(4), "3: (2.2m, 1n) = " + std::string(23, ' ') + "2.2m @ 0 degrees");
  Session t;
  t.type("eng<enter>0.0022<enter>>3<enter>real<enter>");
  EXPECT_FALSE(t.run());
  EXPECT_EQ(t.line(4), "3: 2.2m");
}

// A word that begins with e beside numbers with exponents: both stay what they were.
TEST(EngWord, NumbersWithExponentsStillEnter) {
  Session s;
  s.type("1e3<enter>2.5E-3<enter>eng<enter>1e-3*");
  EXPECT_FALSE(s.run());
  EXPECT_DOUBLE_EQ(calc.stack[0].real(), 2.5e-6);
  EXPECT_EQ(calc.stack[1], Complex(1000, 0));
  EXPECT_EQ(s.line(8), "(2.5u, 0) = 2.5u @ 0 degrees");
}

const char* kThreePhaseKeys = "230d120<enter>230d-120<enter>230d0<enter>";

TEST(PhasorWord, ShowsTheDiagramOfTheEntriesTheStackViewShows) {
  Session s;
  s.type(kThreePhaseKeys).type("phasor<enter>");
  EXPECT_FALSE(s.run());
  for (int row = 1; row <= 25; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(s.line(row), i < kThreePhaseDiagram.size() ? kThreePhaseDiagram[i] : "") << "row " << row;
  }
}

TEST(PhasorWord, FollowsTheStackDisplaySize) {
  Session s;
  s.type("1<enter>2<enter>3<enter>2<enter>setstackdisplaysize<enter>PHASOR<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(3), "                     3                       x  3 @ 0 degrees");
  EXPECT_EQ(s.line(4), "                     :                       y  2 @ 0 degrees");
  EXPECT_EQ(s.line(5), "                     :");
}

// Any key returns to the calculator with nothing changed, and is not run:
// neither a plain key nor either byte of an extended one (the left arrow's
// code is that of K).
TEST(PhasorWord, AnyKeyReturnsAndIsNotRun) {
  for (const char* key : {"5", "+", "q", "<esc>", "<left>", "<f1>", "<enter>"}) {
    SCOPED_TRACE(key);
    Session s;
    s.type(kThreePhaseKeys).type("phasor<enter>").type(key).type("7<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.line(2), status_with("gen(3)"));
    EXPECT_EQ(calc.stack[0], Complex(7, 0));
    EXPECT_NEAR(calc.stack[1].real(), 230, 1e-12);
    EXPECT_NEAR(calc.stack[2].real(), -115, 1e-12);
    EXPECT_EQ(calc.stack[4], Complex(0, 0));
    EXPECT_EQ(s.line(8), "(7, 0) = 7 @ 0 degrees");
    EXPECT_EQ(s.line(9), "");
  }
}

TEST(PhasorWord, KeysTypedAheadDoNotAnswerIt) {
  Session s;
  s.type("3,4<enter>phasor<enter><ahead>9</ahead>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), kThreePhaseDiagram[0]);
}

ScriptKeyboard& script_keyboard() { return static_cast<ScriptKeyboard&>(keyboard()); }

TEST(CopyWord, PutsTheTextOfXOnTheClipboardAndChangesNothing) {
  struct Case {
    const char* keys;
    const char* copied;
  };
  const Case cases[] = {{"1.5,-2<enter>copy<enter>", "1.5,-2"},
                        {"0.1<enter>3/copy<enter>", "0.03333333333333333"},
                        {"4700,-0.0022<enter>eng<enter>COPY<enter>", "4700,-0.0022"},
                        {"copy<enter>", "0"},
                        {"2<enter>1e21*copy<enter>", "2e21"},
                        {"1,0<enter>conj<enter>copy<enter>", "1,-0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s;
    s.type(c.keys);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(script_keyboard().clipboard(), std::vector<std::string>{c.copied});
    EXPECT_EQ(s.line(5), "(0, 0) = 0 @ 0 degrees") << "y and above untouched";
  }
}

// What copy puts on the clipboard, typed back at the entry line, gives the
// same bits.
TEST(CopyWord, TheCopiedTextTypedBackGivesTheSameValue) {
  std::mt19937_64 random(20240625);
  for (int round = 0; round < 40; ++round) {
    std::vector<Complex> values;
    for (int i = 0; i < 10; ++i)
      values.push_back({random_double(random), random() % 3 == 0 ? 0.0 : random_double(random)});
    Session s;
    for (const Complex& z : values) s.type(entry_text(z)).type("<enter>copy<enter>");
    EXPECT_FALSE(s.run());
    const std::vector<std::string> copied =
        script_keyboard().clipboard();  // the next session replaces the keyboard
    ASSERT_EQ(copied.size(), values.size());
    Session back;
    for (const std::string& text : copied) back.type(text).type("<enter>");
    EXPECT_FALSE(back.run());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Complex& got = calc.stack[values.size() - 1 - i];
      EXPECT_TRUE(same_bits(got, values[i])) << copied[i] << " read back as " << got;
    }
  }
}

// Where the terminal speaks UTF-8 the diagram is the same picture in finer
// lines: every cell of the plain drawing's text (title, scale, labels,
// legend) is there as it is, each of its line characters has a box line or
// braille beside it or on it, and the calculator screen after it is the
// plain one.
TEST(PhasorWord, DrawsInBoxLinesAndBrailleWhereTheTerminalSpeaksUtf8) {
  Session s;
  script_keyboard().use_character_set(CharacterSet::kUtf8);
  s.type(kThreePhaseKeys).type("phasor<enter>");
  EXPECT_FALSE(s.run());
  auto is_line = [&](int column, int row) {
    const char32_t got = s.screen().cell(column, row).ch;
    return got == 0x2500 || got == 0x2502 || got == 0x253C || (got >= 0x2801 && got <= 0x28FF);
  };
  int braille = 0;
  for (int row = 1; row <= 25; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    const std::string plain = i < kThreePhaseDiagram.size() ? kThreePhaseDiagram[i] : "";
    for (int column = 1; column <= 80; ++column) {
      const std::size_t at = static_cast<std::size_t>(column - 1);
      const char want = at < plain.size() ? plain[at] : ' ';
      const char32_t got = s.screen().cell(column, row).ch;
      braille += got >= 0x2801 && got <= 0x28FF;
      if (std::strchr(".:+-/\\|", want) != nullptr && column < 46 && row > 3) {
        EXPECT_TRUE(is_line(column - 1, row) || is_line(column, row) || is_line(column + 1, row))
            << "no line near " << column << "," << row;
      } else if (want != ' ') {
        EXPECT_EQ(got, static_cast<char32_t>(want)) << column << "," << row;
      }
    }
  }
  EXPECT_GE(braille, 3 * 15) << "three arrows of braille";
  Session back;
  script_keyboard().use_character_set(CharacterSet::kUtf8);
  back.type(kThreePhaseKeys).type("phasor<enter>q7<enter>");
  EXPECT_FALSE(back.run());
  EXPECT_EQ(back.line(2), status_with("gen(3)"));
  EXPECT_EQ(back.line(8), "(7, 0) = 7 @ 0 degrees");
}

}  // namespace
