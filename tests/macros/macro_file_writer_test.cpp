// Writing macro files: both forms, and a save that cannot be written.

#include "macros/macro_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "macro_source.h"
#include "macros/edit_line.h"
#include "macros/macro_file_text.h"
#include "scratch_dir.h"

namespace {

// Builds macros from source text through add_macro, so bodies are stored as a file load would
// store them, with ; as Enter.
MacroTable table_of(std::initializer_list<std::pair<const char*, const char*>> macros) {
  MacroTable t;
  for (const auto& [key, source] : macros) add_macro(t, key, source);
  return t;
}

TEST(MacroFileText, WritesTheExampleInBothForms) {
  MacroTable t = table_of({{"f1", "{@n}{@d}{@f} <0; <1; / <2; *"}});
  // The readable form breaks after each command and indents the next line by the name plus one
  // blank, three columns for "f1 ".
  EXPECT_EQ(MacroFileText(t, MacroFileForm::readable),
            "f1 {@n}\n"
            "   {@d}\n"
            "   {@f}\n"
            "   <0;\n"
            "   <1;\n"
            "   /\n"
            "   <2;\n"
            "   *\n"
            "\n");
  // The compact form puts the whole body on one line, writing each Enter as ;.
  EXPECT_EQ(MacroFileText(t, MacroFileForm::compact), "f1 {@n}{@d}{@f}<0;<1;/<2;*\n\n");
}

struct EntryCase {
  const char* name;
  KeyCode key;
  std::string body;  // as stored: a newline is Enter
  std::string readable;
  std::string compact;
};

TEST(MacroFileText, BreaksOnlyWhereAReaderLooksForACommandsEnd) {
  // The readable form breaks after ;, after an immediate key or }, and after a closing $ unless it
  // ends the body. The indent is the name's length plus one, for example 10 for "^pagedown ". A
  // key with no name is written as a lone blank, and Enter inside a comment is written as ;.
  const EntryCase cases[] = {
      {"no break after the last ;", 0x3B, "1\n", "f1 1;\n\n", "f1 1;\n\n"},
      {"no break after the last *", 0x3B, "2\n3*", "f1 2;\n   3*\n\n", "f1 2;3*\n\n"},
      {"every immediate key breaks", 0x3B, "1+2_3?4}5/6*7",
       "f1 1+\n   2_\n   3?\n   4}\n   5/\n   6*\n   7\n\n", "f1 1+2_3?4}5/6*7\n\n"},
      {"a comment is never broken", 0x3B, "$a*b;c\nd$1+2", "f1 $a*b;c;d$\n   1+\n   2\n\n",
       "f1 $a*b;c;d$1+2\n\n"},
      {"no break after a closing $ at the end", 0x3B, "1+$x$", "f1 1+\n   $x$\n\n", "f1 1+$x$\n\n"},
      {"an open comment runs to the end", 0x3B, "1+$a+b", "f1 1+\n   $a+b\n\n", "f1 1+$a+b\n\n"},
      {"indent follows the name", 0x76, "1\n2", "^pagedown 1;\n          2\n\n", "^pagedown 1;2\n\n"},
      {"unnamed key", 0, "1+2", " 1+\n 2\n\n", " 1+2\n\n"},
      {"key without a name", 0x0E, "1", " 1\n\n", " 1\n\n"},
      {"empty body", 0x3B, "", "f1 \n\n", "f1 \n\n"},
      {"bytes in a comment are written as stored", 0x3B, std::string("$\t\0\xff$", 5),
       std::string("f1 $\t\0\xff$\n\n", 10), std::string("f1 $\t\0\xff$\n\n", 10)},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MacroEntryText(c.key, c.body, MacroFileForm::readable), c.readable);
    EXPECT_EQ(MacroEntryText(c.key, c.body, MacroFileForm::compact), c.compact);
  }
}

TEST(MacroFileText, WritesEverySlotInOrderDuplicatesIncluded) {
  MacroTable t = table_of({{"f2", "2"}, {"f1", "1"}, {"f2", "3"}, {"f13", "4"}});
  // Slots are written in their order, duplicates and the nameless f13 included; an empty table
  // gives an empty text.
  EXPECT_EQ(MacroFileText(t, MacroFileForm::compact), "f2 2\n\nf1 1\n\nf2 3\n\n 4\n\n");
  EXPECT_EQ(MacroFileText(MacroTable{}, MacroFileForm::readable), "");
}

class SaveMacroFileTest : public ::testing::Test {
 protected:
  // Replaces the keyboard with a script of exactly these bytes.
  void keys(const std::string& bytes) { use_keyboard(std::make_unique<ScriptKeyboard>(bytes)); }
  ScratchDir dir;
  MacroTable table = table_of({{"f1", "1+2"}});
};

TEST_F(SaveMacroFileTest, AnyAnswerButNChoosesTheReadableForm) {
  struct FormCase {
    std::string answer;
    std::string written;
  };
  // Only n or N picks the compact form; Enter, y and an extended key (a 0 followed by its code)
  // all pick the readable one.
  const FormCase cases[] = {
      {"n", "f1 1+2\n\n"},
      {"N", "f1 1+2\n\n"},
      {"y", "f1 1+\n   2\n\n"},
      {"\r", "f1 1+\n   2\n\n"},
      {std::string("\0\x31", 2), "f1 1+\n   2\n\n"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.answer);
    keys(c.answer);
    table.saved = false;
    EXPECT_EQ(SaveMacroFile(table, "out.mac"), true);
    EXPECT_EQ(read_bytes("out.mac"), c.written);
    EXPECT_EQ(table.saved, true);
    EXPECT_EQ(table.file_name, "out.mac");
    EXPECT_EQ(screen().line(2), "Save in more readable form (Y/n)?");
  }
}

TEST_F(SaveMacroFileTest, ReplacesAnExistingFileWhole) {
  // A longer existing file is cut to the new text, and the listing shows that no other file was
  // left beside it.
  write_bytes("out.mac", std::string(5000, 'x'));
  keys("n");
  EXPECT_EQ(SaveMacroFile(table, "out.mac"), true);
  EXPECT_EQ(read_bytes("out.mac"), "f1 1+2\n\n");
  EXPECT_EQ(dir.listing(), "out.mac");
}

TEST_F(SaveMacroFileTest, AFileThatCannotBeWrittenIsReportedAndChangesNothing) {
  std::filesystem::create_directory("folder");
  write_bytes("folder/keep.mac", "f2 old");
  // A missing folder, a name that is a folder, and an empty name each fail to open for writing.
  for (const char* name : {"nowhere/out.mac", "folder", ""}) {
    SCOPED_TRACE(name);
    // 'n' answers the form question and the blank answers the error message; remaining() of 0
    // shows that the message took its key.
    keys("n ");
    table.saved = false;
    table.file_name = "before.mac";
    EXPECT_EQ(SaveMacroFile(table, name), false);
    EXPECT_EQ(table.saved, false);
    EXPECT_EQ(table.file_name, "before.mac");
    EXPECT_EQ(screen().line(3), "Cannot write " + std::string(name) + ".  Hit any key to continue..");
    EXPECT_EQ(dynamic_cast<ScriptKeyboard&>(keyboard()).remaining(), 0u) << "the message waits for a key";
  }
  // The file inside the folder is untouched, and the listing shows nothing new.
  EXPECT_EQ(read_bytes("folder/keep.mac"), "f2 old");
  EXPECT_EQ(dir.listing(), "folder");
}

TEST_F(SaveMacroFileTest, KeepsTheFileNameTo59Characters) {
  const std::string name(70, 'n');
  keys("n");
  EXPECT_EQ(SaveMacroFile(table, name), true);
  EXPECT_EQ(table.file_name, name.substr(0, 59));
  EXPECT_EQ(read_bytes(name), "f1 1+2\n\n");
}

struct EditCase {
  const char* name;
  std::string keys;
  std::string result;
  // How many scripted bytes EditLine left unread.
  std::size_t keys_left;
};

TEST(EditLine, TakesPrintableCharactersUntilEnterOrAFullBuffer) {
  const std::string sixty(60, 'a');
  // EditLine(60) keeps at most 59 characters; with sixty a's the 59th ends the line, leaving the
  // sixtieth a and the Enter unread, so keys_left is 2.
  const EditCase cases[] = {
      {"enter alone", "\r", "", 0},
      {"a name", "new.mac\r", "new.mac", 0},
      {"backspace erases", "ab\bc\r", "ac", 0},
      {"backspace on nothing", "\b\bx\r", "x", 0},
      {"blanks and control keys are ignored", "a b\tc\x1b\r", "abc", 0},
      {"an extended key is ignored whole",
       std::string("a\0\x3b"
                   "b\r",
                   5),
       "ab", 0},
      {"a full buffer ends the line", sixty + "\r", sixty.substr(0, 59), 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    use_keyboard(std::make_unique<ScriptKeyboard>(c.keys));
    screen().move_to(5, 3);
    EXPECT_EQ(EditLine(60), c.result);
    EXPECT_EQ(dynamic_cast<ScriptKeyboard&>(keyboard()).remaining(), c.keys_left);
    EXPECT_EQ(screen().line(3), c.result.empty() ? "" : std::string(4, ' ') + c.result);
  }
}

TEST(EditLine, RedrawsTheTextAfterEveryKey) {
  // Two backspaces after "abc" leave "a", and then the script runs out inside EditLine.
  use_keyboard(std::make_unique<ScriptKeyboard>("abc\b\b"));
  screen().move_to(1, 1);
  screen().write("Macro file to save (x.mac) ");
  EXPECT_THROW(EditLine(60), ScriptExhausted);
  EXPECT_EQ(screen().line(1), "Macro file to save (x.mac) a");
  // The prompt is 27 characters, so "a" sits in column 28 and the cursor waits at 29.
  EXPECT_EQ(screen().column(), 29);
}

}  // namespace
