// The clipboard request and the note laid over the screen while it is news.

#include "console/clipboard_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_note.h"

namespace {

// The prefixes of one word reach every padding case: one leftover byte ends in '==', two leftover
// bytes in one '=', and a whole group of three in none.
TEST(Base64, EncodesTheStandardVectorsAndEveryByte) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) EXPECT_EQ(base64(plain), encoded) << plain;
  // The explicit length keeps the NUL inside the string, and 0xFF, 0xFE and 0x80 show that high
  // bytes encode by their unsigned value.
  EXPECT_EQ(base64(std::string("\xff\xfe\x00\x80", 4)), "//4AgA==");
  EXPECT_EQ(base64("1.5,-2"), "MS41LC0y");
}

// The clipboard, then the primary selection that xterm's Shift-Insert and
// the middle button paste, each in a request of its own.
TEST(ClipboardSequence, SetsTheClipboardAndThePrimarySelectionAndNeverAsksToReadThem) {
  // Each expected string is an OSC 52 write to selection c and then to p, each closed by ESC
  // backslash.
  const std::pair<const char*, const char*> cases[] = {
      {"1.5,-2", "\x1b]52;c;MS41LC0y\x1b\\\x1b]52;p;MS41LC0y\x1b\\"},
      {"0.03333333333333333",
       "\x1b]52;c;MC4wMzMzMzMzMzMzMzMzMzMzMw==\x1b\\\x1b]52;p;MC4wMzMzMzMzMzMzMzMzMzMzMw==\x1b\\"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(clipboard_sequence(text), bytes) << text;
  // A query would carry '?' as its data.
  EXPECT_EQ(clipboard_sequence("?").find(";?"), std::string::npos);
}

struct NoteCase {
  const char* name;
  std::vector<int> filled_rows;
  int cursor_row;
  int note_row;  // 0: no note
};

TEST(ScreenNote, TakesTheLowestBlankRowThatIsNotTheCursors) {
  // Row 25 is taken when blank, and a filled row 25 moves the note to 24. A blank row holding the
  // cursor is never used, so with the cursor on the only blank row no note shows. Row 1 counts
  // when it is the only blank row.
  const NoteCase cases[] = {
      {"calculator screen", {2, 3, 4, 5, 6, 7, 8}, 9, 25},
      {"recording line on row 25", {2, 3, 4, 25}, 5, 24},
      {"cursor on the last blank row",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
       25,
       0},
      {"only row 1 blank",
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
       25,
       1},
  };
  for (const NoteCase& c : cases) {
    Screen screen;
    for (int row : c.filled_rows) {
      screen.move_to(1, row);
      screen.write("text");
    }
    // Column 7 lets the test check that with_note keeps the cursor column as well as its row.
    screen.move_to(7, c.cursor_row);
    const Screen shown = with_note(screen, "Copied to the clipboard: 1.5,-2");
    for (int row = 1; row <= Screen::kRows; ++row) {
      const std::string want = row == c.note_row ? "Copied to the clipboard: 1.5,-2" : screen.line(row);
      EXPECT_EQ(shown.line(row), want) << c.name << ", row " << row;
    }
    EXPECT_EQ(shown.column(), 7) << c.name;
    EXPECT_EQ(shown.row(), c.cursor_row) << c.name;
    // Laying the note over the screen must not scroll it.
    EXPECT_EQ(shown.scroll_count(), screen.scroll_count()) << c.name;
  }
}

TEST(ScreenNote, ALongNoteStopsBeforeTheLastColumnAndNeverScrolls) {
  Screen screen;
  screen.move_to(1, 3);
  const Screen shown = with_note(screen, std::string(100, 'n'));
  // The 100 characters are cut to 79, one short of the row, so the last cell is never written.
  EXPECT_EQ(shown.line(25), std::string(79, 'n'));
  EXPECT_EQ(shown.scroll_count(), 0);
  EXPECT_EQ(shown.line(1), "");
}

}  // namespace
