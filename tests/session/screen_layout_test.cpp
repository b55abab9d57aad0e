// The calculator screen through the real command loop: status line, macro-file
// line, stack view and recording line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "macros/key_names.h"
#include "session.h"

namespace {

// A fresh session's status line: stack size 10, memory size 100, gen format at precision 3.
const std::string kStartStatus = "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)";
const std::string kZeroEntry = "(0, 0) = 0 @ 0 degrees";

TEST(StartScreen, ShowsStatusHeadingsAndFourZeroEntries) {
  Session s;
  // No keys are typed, so the loop stops waiting for one and run reports false.
  EXPECT_FALSE(s.run());
  // Without macros there is no macro-file line, so MEMORY: is row 3; the four zero entries are the
  // default display size and row 9 is the empty entry line.
  const std::vector<std::string> expected{"",         kStartStatus, "MEMORY:",  "STACK:", kZeroEntry,
                                          kZeroEntry, kZeroEntry,   kZeroEntry, ""};
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(s.line(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(s.text().find('\n', s.text().rfind(kZeroEntry)), std::string::npos) << "nothing below the stack";
  EXPECT_EQ(s.screen().row(), 9);
  EXPECT_EQ(s.screen().column(), 1);
}

TEST(StartScreen, EntryLineEchoesOnTheRowBelowX) {
  Session s;
  s.type("1,1<enter>2.5e");
  s.run();
  // 1,1 is 1+1i, magnitude 1.414 at 45 degrees, x on row 8; the unfinished 2.5e is only echoed
  // below it.
  EXPECT_EQ(s.line(8), "(1, 1) = 1.414 @ 45 degrees");
  EXPECT_EQ(s.line(7), kZeroEntry);
  EXPECT_EQ(s.line(9), "2.5e");
}

struct StatusCase {
  const char* keys;
  const char* status;
};

class StatusLine : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, ShowsSizesFormatAndPrecision) {
  Session s;
  s.type(GetParam().keys);
  s.run();
  EXPECT_EQ(s.line(1), "");
  EXPECT_EQ(s.line(2), GetParam().status);
}

// setprecision, setstacksize and setmemorysize take their number from x, so each number is typed
// before its command.
INSTANTIATE_TEST_SUITE_P(
    Settings, StatusLine,
    ::testing::Values(StatusCase{"fix<enter>",
                                 "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  fix(3)"},
                      StatusCase{"sci<enter>13<enter>setprecision<enter>",
                                 "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  sci(13)"},
                      StatusCase{"fix<enter>gen<enter>1<enter>setprecision<enter>",
                                 "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(1)"},
                      StatusCase{"7<enter>setstacksize<enter>2048<enter>setmemorysize<enter>",
                                 "h or ? for help,  q to quit,    Stack Size=7 Mem Size=2048  gen(3)"}));

TEST(StackView, SettingsChangeHowEveryEntryIsShown) {
  Session s;
  s.type("3,4<enter>sci<enter>r<enter>");
  s.run();
  // r switches to radians: 3+4i has magnitude 5 and angle atan2(4, 3) = 0.927 rad.
  EXPECT_EQ(s.line(8), "(3e+00, 4e+00) = 5e+00 @ 0.927 rad");
  EXPECT_EQ(s.line(7), "(0e+00, 0e+00) = 0e+00 @ 0 rad");
  s.type("real<enter>");
  // real then shows only the real part of every entry.
  s.run_loop();
  EXPECT_EQ(s.line(8), "3e+00");
  EXPECT_EQ(s.line(5), "0e+00");
}

TEST(StackView, HighestShownEntryOnTopAndXLast) {
  Session s;
  s.type("1<enter>2<enter>3<enter>4<enter>5<enter>");
  s.run();
  // With four entries shown, the first value pushed, 1, is off the view.
  EXPECT_EQ(s.line(5), "(2, 0) = 2 @ 0 degrees");
  EXPECT_EQ(s.line(6), "(3, 0) = 3 @ 0 degrees");
  EXPECT_EQ(s.line(7), "(4, 0) = 4 @ 0 degrees");
  EXPECT_EQ(s.line(8), "(5, 0) = 5 @ 0 degrees");
}

TEST(StackView, DisplaySizeIsLoweredToTheStackSizeAndStaysLowered) {
  Session s;
  s.type("2<enter>setstacksize<enter>");
  s.run();
  // A stack size of 2 below the display size of 4 lowers the display size, so the entry line moves
  // up to row 7.
  EXPECT_EQ(calc.stack_display_size, 2);
  EXPECT_EQ(s.line(4), "STACK:");
  EXPECT_EQ(s.line(5), kZeroEntry);
  EXPECT_EQ(s.line(6), kZeroEntry);
  EXPECT_EQ(s.line(7), "");
  EXPECT_EQ(s.screen().row(), 7);

  s.type("10<enter>setstacksize<enter>");
  s.run_loop();
  // Raising the stack size does not raise the display size again; only setstackdisplaysize does.
  EXPECT_EQ(calc.stack_size(), 10);
  EXPECT_EQ(calc.stack_display_size, 2);
  EXPECT_EQ(s.line(7), "");

  s.type("6<enter>setstackdisplaysize<enter>");
  s.run_loop();
  EXPECT_EQ(calc.stack_display_size, 6);
  EXPECT_EQ(s.line(10), kZeroEntry);
  EXPECT_EQ(s.screen().row(), 11);
}

// The setting is lowered before each screen that is drawn: a macro playing
// fast draws nothing, so its own lines still read the setting as it was, and
// the screen after the macro lowers it.
TEST(StackView, DisplaySizeIsLoweredForTheScreenAfterAFastMacro) {
  Session s;
  // getstackdisplaysize runs before any screen has lowered the setting, so it pushes 4.
  add_macro(s.table(), "f1", "2;setstacksize;getstackdisplaysize;");
  s.type("<f1>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(4, 0)) << "read while the macro played";
  EXPECT_EQ(calc.stack_display_size, 2);
  // The macro brings in the macro-file line on row 3, so the two shown entries are rows 6 and 7.
  EXPECT_EQ(s.line(7), "(4, 0) = 4 @ 0 degrees");
}

TEST(StackView, MoreEntriesThanRowsScrollTheScreenUp) {
  Session s;
  s.type("30<enter>setstacksize<enter>30<enter>setstackdisplaysize<enter>7<enter>");
  s.run();
  // The two top rows, MEMORY:, STACK:, 30 entries and the entry line make 35 rows; 10 scroll away,
  // leaving the last 24 entries on rows 1 to 24.
  EXPECT_GT(s.screen().scroll_count(), 0);
  // x stands right above the entry line on the last row; nothing is cut.
  EXPECT_EQ(s.screen().row(), 25);
  EXPECT_EQ(s.line(24), "(7, 0) = 7 @ 0 degrees");
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(s.line(row), kZeroEntry) << "row " << row;
}

struct MacroLineCase {
  const char* file_name;
  const char* keys;
  const char* line;
};

class MacroFileLine : public ::testing::TestWithParam<MacroLineCase> {};

TEST_P(MacroFileLine, StandsBelowTheStatusLineWhenMacrosExist) {
  const MacroLineCase& c = GetParam();
  Session s;
  // A count of 1 stands for a loaded macro; the line quotes the file name as it is and names the
  // play speed.
  s.table().count = 1;
  s.table().file_name = c.file_name;
  s.type(c.keys);
  s.run();
  // The line pushes everything below it down one row, so x is on row 9.
  EXPECT_EQ(s.line(3), c.line);
  EXPECT_EQ(s.line(4), "MEMORY:");
  EXPECT_EQ(s.line(5), "STACK:");
  EXPECT_EQ(s.line(9), kZeroEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MacroFileLine,
    ::testing::Values(MacroLineCase{"", "", "MacroFile \"\"  fast"},
                      MacroLineCase{"keys.mac", "slowmacro<enter>", "MacroFile \"keys.mac\"  slow"},
                      MacroLineCase{"a b", "slowmacro<enter>fastmacro<enter>", "MacroFile \"a b\"  fast"}));

TEST(MacroFileLine, AbsentWithoutMacrosEvenWithAFileName) {
  Session s;
  s.table().file_name = "keys.mac";
  s.run();
  EXPECT_EQ(s.line(3), "MEMORY:");
}

TEST(RecordingLine, StandsOnRow25WhileTheEntryLineStaysBelowTheStack) {
  Session s;
  s.table().recording = true;
  s.table().recording_key = KeyNameToCode("^f10");
  s.type("42");
  s.run();
  // The key code set from ^f10 is named back the same way in the recording line.
  EXPECT_EQ(s.line(25), "Recording key=^f10    ..<ESC> to quit recording");
  EXPECT_EQ(s.line(9), "42");
  // The cursor stays on the entry line, after the two typed characters.
  EXPECT_EQ(s.screen().row(), 9);
  EXPECT_EQ(s.screen().column(), 3);
}

TEST(RecordingLine, AbsentWhenNotRecording) {
  Session s;
  s.table().recording_key = KeyNameToCode("f1");
  s.run();
  EXPECT_EQ(s.line(25), "");
}

}  // namespace
