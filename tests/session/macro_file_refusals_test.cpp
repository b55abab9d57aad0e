// Macro files that cannot be used, and macros too long for a macro file,
// through the real program: nothing held is lost and nothing unreadable is
// written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/calc_state.h"
#include "macro_source.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_text.h"
#include "scratch_dir.h"
#include "session.h"

namespace fs = std::filesystem;

namespace {

bool shows(const Session& s, const std::string& text) { return s.text().find(text) != std::string::npos; }

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class MacroFileRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("folder");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    write_bytes("long.mac", "f1 " + std::string(kMaxMacroFileText, '1'));
  }
  ScratchDir dir;
};

struct Refused {
  const char* name;
  const char* message;
};

const Refused kRefused[] = {
    {"folder", "folder is a folder.  Hit any key to continue.."},
    {"fifo", "fifo is not a macro file.  Hit any key to continue.."},
    {"long.mac", "long.mac is over 32767 characters: not loaded.  Hit any key to continue.."},
};

// loadmacros keeps the macros, their file name and the unsaved mark, and
// lists nothing.
TEST_F(MacroFileRefusals, LoadmacrosRefusesAndKeepsTheMacros) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.name);
    Session s;
    add_macro(s.table(), "@a", "9;");
    s.table().file_name = "old.mac";
    s.table().saved = false;
    s.type(std::string("loadmacros<enter>") + c.name + "<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(shows(s, c.message)) << s.text();
    Session after;
    add_macro(after.table(), "@a", "9;");
    after.table().file_name = "old.mac";
    after.table().saved = false;
    after.type(std::string("loadmacros<enter>") + c.name + "<enter>k<@a>");
    EXPECT_FALSE(after.run());
    EXPECT_EQ(after.table().count, 1);
    EXPECT_EQ(after.table().file_name, "old.mac");
    EXPECT_EQ(after.table().saved, false);
    EXPECT_EQ(calc.stack[0], Complex(9, 0));
    EXPECT_FALSE(shows(after, "Hit any key to continue..")) << after.text();
  }
}

// -m and -e report the name the same way; the calculator then starts with no
// macros, and -e starts nothing.
TEST_F(MacroFileRefusals, MacroOptionsReportTheRefusal) {
  for (const Refused& c : kRefused) {
    for (const char* option : {"-m", "-e"}) {
      SCOPED_TRACE(std::string(option) + c.name);
      Session s({option + std::string(c.name)});
      EXPECT_FALSE(s.run());
      EXPECT_TRUE(shows(s, c.message)) << s.text();
      Session after({option + std::string(c.name)});
      after.type(" 5<enter>");
      EXPECT_FALSE(after.run());
      EXPECT_EQ(after.table().count, 0);
      EXPECT_EQ(after.table().file_name, "");
      EXPECT_EQ(calc.stack[0], Complex(5, 0));
      EXPECT_EQ(calc.stack[1], Complex(0, 0));
    }
  }
}

// One macro of 6,000 commands: about 12,000 characters compact, 36,000 in
// the readable form, which the reader would refuse.
class TooLongToRead : public MacroFileRefusals {
 protected:
  Session& session_with_long_macro(Session& s) {
    add_macro(s.table(), "f1", repeated("1;", 6000));
    s.table().saved = false;
    return s;
  }
};

TEST_F(TooLongToRead, TheReadableFormIsRefusedAndTheCompactOneOffered) {
  Session s;
  session_with_long_macro(s).type("savemacros<enter>big.mac<enter>y");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(shows(s, "The readable form takes over 32767 characters.\nSave in the compact form (Y/n)?"))
      << s.text();
  EXPECT_EQ(read_bytes("big.mac"), "<missing>");
}

TEST_F(TooLongToRead, TheCompactFormIsWrittenAndReadsBack) {
  for (const char* answer : {"y", "<enter>"}) {
    SCOPED_TRACE(answer);
    fs::remove("big.mac");
    Session s;
    session_with_long_macro(s).type(std::string("savemacros<enter>big.mac<enter>y") + answer);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(read_bytes("big.mac"), MacroFileText(s.table(), MacroFileForm::compact));
    EXPECT_EQ(s.table().saved, true);
    EXPECT_EQ(s.table().file_name, "big.mac");
    MacroTable back;
    EXPECT_EQ(LoadMacroFileOutcome(back, "big.mac"), MacroFileLoad::kLoaded);
    EXPECT_EQ(body_of(back, "f1"), repeated("1\n", 6000));
  }
}

TEST_F(TooLongToRead, DecliningTheCompactFormSavesNothing) {
  Session s;
  session_with_long_macro(s).type("savemacros<enter>big.mac<enter>yn");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(shows(s, "The macros are not saved.  Hit any key to continue..")) << s.text();
  EXPECT_EQ(read_bytes("big.mac"), "<missing>");
  EXPECT_EQ(s.table().saved, false);
  EXPECT_EQ(s.table().file_name, "");
}

// Two macros of 9,000 commands: over the limit even in the compact form. An
// existing file of that name is left as it was.
TEST_F(MacroFileRefusals, MacrosTooLongEvenCompactAreNotWritten) {
  for (const char* form : {"y", "n"}) {
    SCOPED_TRACE(form);
    write_bytes("big.mac", "f1 1;\n\n");
    Session s;
    add_macro(s.table(), "f1", repeated("1;", 9000));
    add_macro(s.table(), "f2", repeated("2;", 9000));
    s.table().saved = false;
    s.type(std::string("savemacros<enter>big.mac<enter>y") + form);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(shows(s, "The macros take over 32767 characters: not saved.  Hit any key to continue.."))
        << s.text();
    EXPECT_EQ(read_bytes("big.mac"), "f1 1;\n\n");
    EXPECT_EQ(s.table().saved, false);
    EXPECT_EQ(s.table().file_name, "");
  }
}

// savemacros onto a FIFO: no overwrite question (it is no file to replace),
// the write is refused and the FIFO stays.
TEST_F(MacroFileRefusals, SavemacrosLeavesAFifoAlone) {
  Session s;
  add_macro(s.table(), "f1", "1;");
  s.table().saved = false;
  s.type("savemacros<enter>fifo<enter>n");
  EXPECT_FALSE(s.run());
  EXPECT_FALSE(shows(s, "exists, overwrite it")) << s.text();
  EXPECT_TRUE(shows(s, "Cannot write fifo.  Hit any key to continue..")) << s.text();
  EXPECT_TRUE(fs::is_fifo("fifo"));
  EXPECT_EQ(s.table().saved, false);
}

}  // namespace
