// The screen's cells: characters of any kind, the bytes of text, what a row
// reads as and what a terminal of either character set is shown.

#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Screen, ACharacterTakesOneCellAndRowsReadInUtf8) {
  Screen s;
  s.write("ab");
  s.put(U'\u2847');
  s.put(U'\u2500');
  s.put(U'c');
  EXPECT_EQ(s.cell(3, 1).ch, U'\u2847');
  EXPECT_EQ(s.cell(5, 1).ch, U'c');
  EXPECT_EQ(s.column(), 6);
  EXPECT_EQ(s.line(1), "ab\u2847\u2500c");
  // Line ends work as for text.
  s.put(U'\n');
  s.put(U'\u28FF');
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.text(), "ab\u2847\u2500c\n\u28FF");
}

// A byte of text outside ASCII stays the byte it was: a row gives it back,
// and no terminal is shown it, nor the character its neighbours would spell
// in UTF-8.
TEST(Screen, TextBytesOutsideAsciiAreKeptAsBytes) {
  Screen s;
  s.write("x\xC3\xA9y\x9B");
  EXPECT_EQ(s.column(), 6) << "one cell a byte";
  EXPECT_EQ(s.line(1), "x\xC3\xA9y\x9B");
  EXPECT_EQ(s.shown_text(CharacterSet::kUtf8), "x??y?");
  EXPECT_EQ(s.shown_text(CharacterSet::kAscii), "x??y?");
}

// What a terminal of each set is shown: one-column characters in UTF-8,
// stand-ins in ASCII, placeholders for what neither can show; trimmed as the
// text is, a braille blank being a blank in ASCII.
TEST(Screen, ShownTextFollowsTheCharacterSet) {
  struct Case {
    std::u32string cells;
    std::string utf8;
    std::string ascii;
  };
  const Case cases[] = {
      {U"a\u2500\u253C\u2502", "a\u2500\u253C\u2502", "a-+|"},
      {U"\u2801\u2840\u2841 \u2800", "\u2801\u2840\u2841 \u2800", "'.:"},
      {U"\u4E00\u0301\u00E9\x07", "??\u00E9?", "????"},
      {U"\u2800\u2800", "\u2800\u2800", ""},
  };
  for (const Case& c : cases) {
    Screen s;
    for (char32_t ch : c.cells) s.put(ch);
    s.move_to(1, 3);
    s.write("end");
    EXPECT_EQ(s.shown_text(CharacterSet::kUtf8), c.utf8 + "\n\nend");
    EXPECT_EQ(s.shown_text(CharacterSet::kAscii), c.ascii + "\n\nend");
  }
}

// put_at writes one cell in the current brightness, never moves the cursor
// and never scrolls, not even on the last cell; a place off the screen
// writes nothing.
TEST(Screen, PutAtWritesOneCellAndLeavesTheCursor) {
  Screen s;
  s.move_to(10, 4);
  s.set_bright(true);
  s.put_at(80, 25, U'\u2847');
  s.put_at(1, 1, U'a');
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}}) s.put_at(column, row, U'z');
  EXPECT_EQ(s.column(), 10);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.scroll_count(), 0);
  EXPECT_EQ(s.cell(80, 25).ch, U'\u2847');
  EXPECT_TRUE(s.cell(80, 25).bright);
  EXPECT_EQ(s.text().find('z'), std::string::npos);
  EXPECT_EQ(s.line(1), "a");
}

}  // namespace
