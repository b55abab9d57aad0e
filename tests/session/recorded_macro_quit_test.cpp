// A macro recorded at the keyboard and never saved: the question at quit, the
// save dialogue it leads into, and the file it writes, which a later run loads
// with -m or -e and plays.

#include <gtest/gtest.h>

#include <string>

#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

const char* const kRecordThenQuit = "recordmacro<enter><@r>1<enter>2+<esc>q<enter>";

bool has_line(const Session& s, const std::string& line) {
  for (int row = 1; row <= 25; ++row)
    if (s.line(row) == line) return true;
  return false;
}

class RecordedMacroQuit : public ::testing::Test {
 protected:
  ScratchDir dir;
};

TEST_F(RecordedMacroQuit, AsksWhetherToSaveTheRecording) {
  Session s;
  s.type(kRecordThenQuit);
  EXPECT_FALSE(s.run());  // waiting for the answer
  EXPECT_TRUE(has_line(s, "The macros have not been saved.")) << s.text();
  EXPECT_TRUE(has_line(s, "Do you want to save them? (Y/n)")) << s.text();
}

TEST_F(RecordedMacroQuit, NoEndsTheRunWithoutAFile) {
  for (const char* no : {"n", "N"}) {
    SCOPED_TRACE(no);
    Session s;
    s.type(std::string(kRecordThenQuit) + no);
    EXPECT_TRUE(s.run());
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_FALSE(has_line(s, "Macro file to save")) << s.text();
    EXPECT_EQ(dir.listing(), "");
  }
}

struct SaveCase {
  const char* answer;       // to the quit question
  const char* form_answer;  // to "Save in more readable form (Y/n)? "
  const char* file;         // what the file holds afterwards
};

class SaveAtQuit : public RecordedMacroQuit, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAtQuit, WritesAFileThatLoadsBackAndPlays) {
  const SaveCase& c = GetParam();
  {
    Session s;
    s.type(std::string(kRecordThenQuit) + c.answer + "rec.mac<enter>" + c.form_answer);
    EXPECT_TRUE(s.run());
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_TRUE(s.text().find("Macro file to save rec.mac") != std::string::npos) << s.text();
    EXPECT_EQ(read_bytes("rec.mac"), c.file);
  }
  {
    Session s({"-mrec.mac"});
    s.type("<@r>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.table().saved, true);
    EXPECT_EQ(calc.stack[0], Complex(3, 0));
    EXPECT_EQ(calc.stack[1], Complex(0, 0));
  }
  {
    Session s({"-erec.mac"});
    EXPECT_FALSE(s.run());
    EXPECT_EQ(calc.stack[0], Complex(3, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAtQuit,
                         ::testing::Values(SaveCase{"<enter>", "<enter>", "@r 1;\n   2+\n\n"},
                                           SaveCase{"y", "n", "@r 1;2+\n\n"},
                                           SaveCase{"x", "y", "@r 1;\n   2+\n\n"}));

TEST_F(RecordedMacroQuit, ASavedRecordingAsksNothingAtQuit) {
  Session s;
  s.type("recordmacro<enter><@r>1<enter><esc>savemacros<enter>rec.mac<enter>nq<enter>");
  EXPECT_TRUE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_FALSE(has_line(s, "Do you want to save them? (Y/n)")) << s.text();
  EXPECT_EQ(read_bytes("rec.mac"), "@r 1;\n\n");
}

TEST_F(RecordedMacroQuit, AQuitPlayedByAMacroAsksTheKeyboard) {
  // The macro is still on its call stack when the loop returns; the answer
  // is a keystroke, and the rest of the body is never played.
  Session s;
  s.type("recordmacro<enter><@r>7<enter><esc>");
  add_macro(s.table(), "@q", "1;q;2;");
  s.type("<@q>n");
  EXPECT_TRUE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_TRUE(has_line(s, "Do you want to save them? (Y/n)")) << s.text();
  EXPECT_EQ(calc.stack[0], Complex(1, 0));
  EXPECT_EQ(calc.stack[1], Complex(7, 0));
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
