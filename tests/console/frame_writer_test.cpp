#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "console/frame_writer.h"
#include "console/safe_text.h"
#include "console/screen.h"
#include "macro_source.h"
#include "session.h"
#include "vt_model.h"

namespace {

// The terminal must show exactly the virtual screen: every cell, its
// brightness (blanks excepted) and the cursor.
void expect_shows(const VtModel& vt, const Screen& s, const std::string& context) {
  ASSERT_TRUE(vt.errors.empty()) << context << ": " << vt.errors.front();
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Screen::Cell& want = s.cell(c, r);
      const VtModel::Cell& got = vt.cell(c, r);
      char shown = FrameWriter::shown_char(want.ch);
      ASSERT_EQ(got.ch, shown) << context << " at " << c << "," << r;
      if (shown != ' ') {
        ASSERT_EQ(got.bold, want.bright) << context << " at " << c << "," << r;
      }
    }
  }
  EXPECT_EQ(vt.column(), s.column()) << context;
  EXPECT_EQ(vt.row(), s.row()) << context;
  EXPECT_FALSE(vt.bold()) << context << ": the frame must end in the normal rendition";
}

// A screen like the calculator's at start: status line, headings, four stack
// lines, the cursor on the entry line.
Screen start_like_screen() {
  Screen s;
  s.write("\nh or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)\n");
  s.write("MEMORY:\nSTACK:\n");
  for (int i = 0; i < 4; ++i) s.write("(0, 0) = 0 @ 0 degrees\n");
  return s;
}

TEST(FrameWriter, FirstFrameClearsAndDrawsOnlyText) {
  Screen s = start_like_screen();
  FrameWriter w;
  std::string bytes = w.frame(s);
  VtModel vt(80, 25);
  vt.apply("garbage left on the terminal");
  vt.apply(bytes);
  expect_shows(vt, s, "first frame");
  // Blanks are never sent: the frame is the text plus a little positioning.
  std::size_t text = 0;
  for (int r = 1; r <= Screen::kRows; ++r) text += s.line(r).size();
  EXPECT_LE(bytes.size(), text + 60) << bytes.size() << " bytes for " << text << " characters";
}

TEST(FrameWriter, NothingChangedSendsNothing) {
  Screen s = start_like_screen();
  FrameWriter w;
  w.frame(s);
  EXPECT_EQ(w.frame(s), "");
}

struct EditCase {
  const char* what;
  void (*edit)(Screen&);
  std::string expected;  // the exact bytes, where they are the point
};

TEST(FrameWriter, SmallEditsSendFewBytes) {
  const EditCase cases[] = {
      {"a digit typed at the cursor", [](Screen& s) { s.put('3'); }, "3"},
      {"two digits typed", [](Screen& s) { s.write("42"); }, "42"},
      {"the cursor moved along the row", [](Screen& s) { s.move_to(30, 9); }, "\x1b[29C"},
      {"the cursor moved to another row", [](Screen& s) { s.move_to(5, 3); }, "\x1b[3;5H"},
      {"the cursor moved down three rows", [](Screen& s) { s.move_to(1, 12); }, "\n\n\n"},
      {"one character far away",
       [](Screen& s) {
         s.move_to(70, 20);
         s.put('x');
         s.move_to(1, 9);
       },
       "\x1b[20;70Hx\x1b[9H"},
      {"a short gap is sent again, not jumped",
       [](Screen& s) {
         s.move_to(1, 5);
         s.put('[');
         s.move_to(4, 5);
         s.put(']');
         s.move_to(1, 9);
       },
       "\x1b[5H[0,]\x1b[9H"},
  };
  for (const EditCase& c : cases) {
    Screen s = start_like_screen();
    FrameWriter w;
    w.frame(s);
    c.edit(s);
    std::string bytes = w.frame(s);
    EXPECT_EQ(bytes, c.expected) << c.what;
  }
}

TEST(FrameWriter, ShorterRowsAreClearedToTheEnd) {
  Screen s = start_like_screen();
  FrameWriter w;
  VtModel vt(80, 25);
  vt.apply(w.frame(s));
  s.move_to(1, 5);
  s.clear_to_end_of_line();
  s.write("(7, 0)");
  s.move_to(1, 9);
  std::string bytes = w.frame(s);
  vt.apply(bytes);
  expect_shows(vt, s, "shortened row");
  EXPECT_NE(bytes.find("\x1b[K"), std::string::npos) << "a long blank tail is cleared, not overwritten";
  EXPECT_LT(bytes.size(), 20u);
}

TEST(FrameWriter, BrightCellsAreBoldAndTheRenditionIsResetAfter) {
  Screen s;
  s.write("plain ");
  s.set_bright(true);
  s.write("bright");
  s.set_bright(false);
  s.write(" plain");
  FrameWriter w;
  std::string bytes = w.frame(s);
  VtModel vt(80, 25);
  vt.apply(bytes);
  expect_shows(vt, s, "bright");
  EXPECT_NE(bytes.find("\x1b[1mbright \x1b[0mplain"), std::string::npos);
  // Turning brightness off again is a change too.
  s.move_to(7, 1);
  s.write("bright");
  s.move_to(1, 2);
  std::string again = w.frame(s);
  vt.apply(again);
  expect_shows(vt, s, "bright switched off");
}

TEST(FrameWriter, BytesOutsidePrintableAsciiShowAsAPlaceholder) {
  Screen s;
  s.write(std::string("a\x1b[2Jb\x07\x7f\xc3\xa9") + '\0');
  FrameWriter w;
  std::string bytes = w.frame(s);
  VtModel vt(80, 25);
  vt.apply(bytes);
  expect_shows(vt, s, "control bytes");
  EXPECT_EQ(vt.line(1), "a?[2Jb?????");
  for (unsigned char c : bytes.substr(std::string("\x1b[0m\x1b[H\x1b[2J").size()))
    if (c != 0x1B) {
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "byte " << int(c) << " sent raw";
    }
}

TEST(FrameWriter, TheLastColumnLeavesTheCursorUnknown) {
  Screen s;
  FrameWriter w;
  VtModel vt(80, 25);
  vt.apply(w.frame(s));
  s.move_to(78, 3);
  s.write("abcdef");  // fills to column 80 and goes on at row 4
  std::string bytes = w.frame(s);
  vt.apply(bytes);
  expect_shows(vt, s, "past the last column");
  s.move_to(80, 25);
  s.put('z');  // the very last cell: the screen scrolls, the terminal must follow
  vt.apply(w.frame(s));
  expect_shows(vt, s, "last cell");
}

TEST(FrameWriter, ForgettingRedrawsEverything) {
  Screen s = start_like_screen();
  FrameWriter w;
  w.frame(s);
  w.forget();
  VtModel vt(80, 25);
  vt.apply("stale picture after a resume");
  std::string bytes = w.frame(s);
  vt.apply(bytes);
  expect_shows(vt, s, "after forget");
  EXPECT_EQ(bytes.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
}

TEST(FrameWriter, TooSmallNoticeFitsTheWindowAndTheNextFrameRedraws) {
  const std::pair<int, int> sizes[] = {{60, 20}, {10, 2}, {79, 25}, {80, 23}};
  for (auto [columns, rows] : sizes) {
    Screen s = start_like_screen();
    FrameWriter w;
    w.frame(s);
    VtModel small(columns, rows);
    small.apply(w.too_small_notice(columns, rows));
    ASSERT_TRUE(small.errors.empty()) << small.errors.front();
    EXPECT_EQ(small.line(1), std::string("pelmora needs a window").substr(0, columns));
    if (rows >= 3 && columns >= 20) {
      EXPECT_EQ(small.line(2), "of at least 80x24;");
      EXPECT_EQ(small.line(3), "this one is " + std::to_string(columns) + "x" + std::to_string(rows) + ".");
    }
    VtModel vt(80, 25);
    vt.apply(w.frame(s));
    expect_shows(vt, s, "after the notice");
  }
}

// Many random edits, one frame after each: the terminal's picture follows the
// screen exactly, whatever the edits were.
TEST(FrameWriter, RandomEditsKeepTheTerminalInStep) {
  std::mt19937 random(20240611);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Screen s;
  FrameWriter w;
  VtModel vt(80, 25);
  for (int frame = 0; frame < 400; ++frame) {
    int edits = pick(1, 6);
    for (int e = 0; e < edits; ++e) {
      switch (pick(0, 6)) {
        case 0: s.move_to(pick(1, 80), pick(1, 25)); break;
        case 1: s.set_bright(pick(0, 3) == 0); break;
        case 2: {
          std::string text(static_cast<std::size_t>(pick(1, 30)), ' ');
          for (char& c : text) c = static_cast<char>(pick(0, 5) == 0 ? ' ' : pick(0x21, 0x7E));
          s.write(text);
          break;
        }
        case 3: s.clear_to_end_of_line(); break;
        case 4: s.put('\n'); break;
        case 5:
          if (pick(0, 20) == 0) s.clear();
          break;
        case 6:
          if (pick(0, 30) == 0) w.forget();
          break;
      }
    }
    vt.apply(w.frame(s));
    expect_shows(vt, s, "frame " + std::to_string(frame));
    if (HasFatalFailure()) return;
  }
}

// Calculator screens through the whole program: the frames after common
// steps, each replayed on a model terminal that must end showing the screen.
struct StepCase {
  const char* what;
  const char* before;  // keys typed before the frame that is measured
  const char* step;    // keys of the measured frame
  std::size_t most_bytes;
};

TEST(FrameWriter, CalculatorStepsSendShortFrames) {
  const StepCase cases[] = {
      {"the first screen", "", "", 226},
      {"one digit typed", "", "5", 1},
      {"+ with ten stack lines shown",
       "10<enter>setstackdisplaysize<enter>1<enter>2<enter>3<enter>4<enter>5<enter>6<enter>7<enter>8<enter>"
       "9<enter>10<enter>",
       "+", 80},
      {"a product replacing two entries", "10<enter>setstackdisplaysize<enter>1.5,2<enter>3,-4<enter>", "*",
       81},
  };
  for (const StepCase& c : cases) {
    Session s;
    s.type(c.before);
    s.run();
    FrameWriter w;
    VtModel vt(80, 25);
    std::string first = w.frame(s.screen());
    vt.apply(first);
    std::string bytes = first;
    if (*c.step != '\0') {
      s.type(c.step);
      s.run_loop();
      bytes = w.frame(s.screen());
      vt.apply(bytes);
    }
    expect_shows(vt, s.screen(), c.what);
    EXPECT_LE(bytes.size(), c.most_bytes) << c.what;
  }
}

// The Bode screen of a sweep: a move of the marker sends the readout and the
// cells of the marker's old and new columns, never the plot again.
TEST(FrameWriter, SweepMarkerMovesSendOnlyWhatChanged) {
  const std::string sweep = "10<enter>1e6<enter>sweep<enter><f1>";
  auto screen_after = [&](const std::string& keys) {
    Session s;
    add_macro(s.table(), "f1", "2*pi;*i*4700*33e-9*1+inv;");
    s.type(sweep + keys);
    s.run();
    return s.screen();
  };
  const Screen start = screen_after("<home>");
  for (const char* move : {"<right>", "<right><right><right>", "<pageup>", "3", "<end>"}) {
    FrameWriter w;
    VtModel vt(80, 25);
    const std::string first = w.frame(start);
    vt.apply(first);
    const Screen moved = screen_after(std::string("<home>") + move);
    const std::string bytes = w.frame(moved);
    vt.apply(bytes);
    expect_shows(vt, moved, move);
    EXPECT_LE(bytes.size(), 260u) << move;
    EXPECT_LT(bytes.size() * 3, first.size()) << move;
  }
}

// Lines that move up or down by whole rows, as the stack view does: the
// changes stand in columns, and the terminal must still follow exactly.
TEST(FrameWriter, ShiftedLinesKeepTheTerminalInStep) {
  std::mt19937 random(4711);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i)
    lines.push_back("(" + std::to_string(pick(0, 200)) + ", " + std::to_string(pick(-9, 9)) + ") = " +
                    std::to_string(pick(0, 99)) + " @ " + std::to_string(pick(-180, 180)) + " degrees");
  Screen s;
  FrameWriter w;
  VtModel vt(80, 25);
  for (int frame = 0; frame < 200; ++frame) {
    const int top = pick(0, 15);
    s.clear();
    s.write("\nh or ? for help\nMEMORY:\nSTACK:\n");
    for (int i = 0; i < pick(4, 20); ++i) s.write(lines[static_cast<std::size_t>(top + i)] + "\n");
    if (pick(0, 3) == 0) s.move_to(pick(1, 80), pick(1, 25));
    vt.apply(w.frame(s));
    expect_shows(vt, s, "frame " + std::to_string(frame));
    if (HasFatalFailure()) return;
  }
}

}  // namespace

namespace {

// A terminal that speaks UTF-8 must show each cell as the character the
// writer promises for it, one column each.
void expect_shows_characters(const VtModel& vt, const Screen& s, CharacterSet set,
                             const std::string& context) {
  ASSERT_TRUE(vt.errors.empty()) << context << ": " << vt.errors.front();
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kColumns; ++c)
      ASSERT_EQ(vt.cell(c, r).code, shown_character(s.cell(c, r).ch, set))
          << context << " at " << c << "," << r;
  EXPECT_EQ(vt.column(), s.column()) << context;
  EXPECT_EQ(vt.row(), s.row()) << context;
}

struct CharacterCase {
  const char* what;
  char32_t ch;
  std::string utf8;   // the bytes sent to a terminal that speaks UTF-8
  std::string ascii;  // and to one that does not
};

TEST(FrameWriter, CharactersGoInUtf8OrAsAnAsciiStandIn) {
  const CharacterCase cases[] = {
      {"braille, dots 2 and 5 (upper half)", 0x2812, "\xE2\xA0\x92", "'"},
      {"braille, dots 7 and 8 (lower half)", 0x28C0, "\xE2\xA3\x80", "."},
      {"braille, the left column", 0x2847, "\xE2\xA1\x87", ":"},
      {"braille, all eight dots", 0x28FF, "\xE2\xA3\xBF", ":"},
      {"light horizontal line", 0x2500, "\xE2\x94\x80", "-"},
      {"heavy vertical line", 0x2503, "\xE2\x94\x83", "|"},
      {"light cross", 0x253C, "\xE2\x94\xBC", "+"},
      {"rounded corner", 0x256D, "\xE2\x95\xAD", "+"},
      {"double horizontal line", 0x2550, "\xE2\x95\x90", "="},
      {"diagonal", 0x2571, "\xE2\x95\xB1", "/"},
      {"e with acute", 0x00E9, "\xC3\xA9", "?"},
      {"Greek omega", 0x03C9, "\xCF\x89", "?"},
      {"degree sign", 0x00B0, "\xC2\xB0", "?"},
      {"a wide ideograph", 0x4E00, "?", "?"},
      {"a wide emoji", 0x1F600, "?", "?"},
      {"a combining accent", 0x0301, "?", "?"},
      {"a zero-width space", 0x200B, "?", "?"},
      {"the soft hyphen", 0x00AD, "?", "?"},
      {"a C1 control (CSI)", 0x009B, "?", "?"},
      {"a C0 control (ESC)", 0x001B, "?", "?"},
      {"a surrogate", 0xD800, "?", "?"},
      {"beyond Unicode", 0x110000, "?", "?"},
  };
  for (CharacterSet set : {CharacterSet::kUtf8, CharacterSet::kAscii}) {
    for (const CharacterCase& c : cases) {
      Screen s = start_like_screen();
      FrameWriter w(set);
      VtModel vt(80, 25);
      vt.utf8 = set == CharacterSet::kUtf8;
      vt.apply(w.frame(s));
      s.put(c.ch);  // at the cursor, which is where the terminal's is
      const std::string bytes = w.frame(s);
      EXPECT_EQ(bytes, set == CharacterSet::kUtf8 ? c.utf8 : c.ascii) << c.what;
      vt.apply(bytes);
      expect_shows_characters(vt, s, set, c.what);
    }
  }
}

// Bytes of text outside ASCII are no characters, whatever they would spell
// in UTF-8: each shows as a placeholder in either set.
TEST(FrameWriter, TextBytesOutsideAsciiShowAsPlaceholdersInEitherSet) {
  for (CharacterSet set : {CharacterSet::kUtf8, CharacterSet::kAscii}) {
    Screen s = start_like_screen();
    FrameWriter w(set);
    w.frame(s);
    s.write("\xC3\xA9\xE2\xA0\x92");
    EXPECT_EQ(w.frame(s), "?????");
  }
}

// Only cells whose shown character changed are sent: in UTF-8 a braille
// cell that gained a dot is one character; in ASCII a change that keeps the
// stand-in sends nothing. The changed cell is the first of a row of ten like
// it, under the cursor, so that a frame is the character and one backspace.
TEST(FrameWriter, OnlyCellsThatLookDifferentAreSent) {
  struct Case {
    CharacterSet set;
    char32_t before;
    char32_t after;
    std::string expected;
  };
  const Case cases[] = {
      {CharacterSet::kUtf8, 0x2801, 0x2803, "\xE2\xA0\x83\b"},
      {CharacterSet::kUtf8, 0x2500, 0x2501, "\xE2\x94\x81\b"},
      {CharacterSet::kUtf8, 0x2801, 0x2801, ""},
      {CharacterSet::kAscii, 0x2801, 0x2803, ""},  // both '\''
      {CharacterSet::kAscii, 0x2500, 0x2501, ""},  // both '-'
      {CharacterSet::kAscii, 0x2801, 0x2840, ".\b"},
  };
  for (const Case& c : cases) {
    Screen s = start_like_screen();
    for (int column = 1; column <= 10; ++column) s.put_at(column, 9, c.before);
    FrameWriter w(c.set);
    VtModel vt(80, 25);
    vt.utf8 = c.set == CharacterSet::kUtf8;
    vt.apply(w.frame(s));
    s.put_at(1, 9, c.after);
    const std::string bytes = w.frame(s);
    EXPECT_EQ(bytes, c.expected) << static_cast<unsigned>(c.before) << " to "
                                 << static_cast<unsigned>(c.after);
    vt.apply(bytes);
    expect_shows_characters(vt, s, c.set, "after the change");
  }
}

// Screens of ASCII text, which is all the calculator writes, go out byte for
// byte the same whichever set the terminal speaks.
TEST(FrameWriter, AsciiScreensAreTheSameBytesInEitherSet) {
  const char* steps[] = {"", "3,4<enter>", "1<enter>2<enter>+", "h", "h<pgdn>", "listmacros<enter>"};
  Session s;
  FrameWriter utf8(CharacterSet::kUtf8);
  FrameWriter ascii(CharacterSet::kAscii);
  for (const char* keys : steps) {
    s.type(keys);
    s.run_loop();
    EXPECT_EQ(utf8.frame(s.screen()), ascii.frame(s.screen())) << keys;
  }
}

// Random cells of every kind, one frame after each edit: the terminal's
// picture follows the screen exactly, characters of several bytes included.
TEST(FrameWriter, RandomCharactersKeepTheTerminalInStep) {
  const char32_t pool[] = {U' ',   U'a',   U'.',   0x2500, 0x2502, 0x253C, 0x2847,
                           0x28FF, 0x2801, 0x00E9, 0x4E00, 0x0301, 0x001B, 0xDCE9};
  for (CharacterSet set : {CharacterSet::kUtf8, CharacterSet::kAscii}) {
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Screen s;
    FrameWriter w(set);
    VtModel vt(80, 25);
    vt.utf8 = set == CharacterSet::kUtf8;
    for (int frame = 0; frame < 300; ++frame) {
      for (int e = pick(1, 8); e > 0; --e) {
        switch (pick(0, 4)) {
          case 0: s.move_to(pick(1, 80), pick(1, 25)); break;
          case 1: s.set_bright(pick(0, 3) == 0); break;
          case 2:
            for (int n = pick(1, 20); n > 0; --n) s.put(pool[pick(0, static_cast<int>(std::size(pool)) - 1)]);
            break;
          case 3:
            s.put_at(pick(1, 80), pick(1, 25), pool[pick(0, static_cast<int>(std::size(pool)) - 1)]);
            break;
          case 4: s.clear_to_end_of_line(); break;
        }
      }
      vt.apply(w.frame(s));
      expect_shows_characters(vt, s, set, "frame " + std::to_string(frame));
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
