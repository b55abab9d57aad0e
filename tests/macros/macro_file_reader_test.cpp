// Loading macro files: the entry rules, the limits and what bad bytes do.

#include "macros/macro_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "macro_source.h"
#include "scratch_dir.h"

namespace {

// One loaded slot as its key code and stored body, compared member by member.
struct Loaded {
  int key;
  std::string body;
  bool operator==(const Loaded&) const = default;
};

// Lets gtest print a failing slot with its key in hex.
void PrintTo(const Loaded& l, std::ostream* os) {
  *os << "{0x" << std::hex << l.key << ", " << ::testing::PrintToString(l.body) << "}";
}

// Reads only the slots below count; a null body shows as "<no macro>" so a missing macro fails the
// comparison instead of being dereferenced.
std::vector<Loaded> slots_of(const MacroTable& table) {
  std::vector<Loaded> out;
  for (int i = 0; i < table.count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    out.push_back({table.keys[s], table.macros[s] ? table.macros[s]->text : "<no macro>"});
  }
  return out;
}

// Every test reads files in its own folder, and any message may take a key.
class MacroFileReader : public ::testing::Test {
 protected:
  // Twenty scripted blanks answer the messages that wait for a key, so no test runs the script
  // dry.
  void SetUp() override { use_keyboard(std::make_unique<ScriptKeyboard>(std::string(20, ' '))); }
  ScratchDir dir;
  MacroTable table;
};

struct ReaderCase {
  const char* name;
  std::string file;
  std::vector<Loaded> expected;
};

// The codes of f1, f2, f3 and @f1 in the key table.
constexpr int f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, alt_f1 = 0x68;

TEST_F(MacroFileReader, FollowsTheEntryRules) {
  // The key word is read from the first 29 characters, so these 29 k's are no name and load as key
  // 0, and the remaining 40 - 29 = 11 k's join the body.
  const std::string long_key(40, 'k');
  // Per the cases, ; becomes Enter and blanks drop out. Only a truly empty line ends an entry, and
  // a later block that starts with a blank or a high byte is passed over. An entry with an empty
  // body ends the whole load.
  const ReaderCase cases[] = {
      {"one entry", "@f1 2;3*", {{alt_f1, "2\n3*"}}},
      {"key in upper case", "@F1 2;3*", {{alt_f1, "2\n3*"}}},
      {"final line end", "f1 2;3*\n", {{f1, "2\n3*"}}},
      {"two entries", "f1 1;\n\nf2 2;\n", {{f1, "1\n"}, {f2, "2\n"}}},
      {"no blank line joins entries", "f1 1;\nf2 2;\n", {{f1, "1\nf22\n"}}},
      {"several blank lines act as one", "f1 1;\n\n\n\n\nf2 2;", {{f1, "1\n"}, {f2, "2\n"}}},
      {"a line of blanks separates nothing", "f1 1;\n   \nf2 2;", {{f1, "1\nf22\n"}}},
      {"CR LF line ends", "f1 1;\r\n\r\nf2 2;\r\n", {{f1, "1\n"}, {f2, "2\n"}}},
      {"a lone CR is no line end", "f1 1;\r\rf2 2;", {{f1, "1\nf22\n"}}},
      {"body over several lines", "f1\n  2;\n  3*\n", {{f1, "2\n3*"}}},
      {"tab after the key", "f1\t1;", {{f1, "1\n"}}},
      {"first line starts with a blank", " f1 1;\n\nf2 2;", {{f1, "1\n"}, {f2, "2\n"}}},
      {"first line starts with a line end", "\nf1 1;", {{f1, "1\n"}}},
      {"first byte above 0x7F",
       "\xff"
       "f1 1;",
       {{f1, "1\n"}}},
      {"later entry starting with a blank is passed over",
       "f1 1;\n\n f2 2;\n3;\n\nf3 3;",
       {{f1, "1\n"}, {f3, "3\n"}}},
      {"block starting with a high byte is passed over",
       "f1 1;\n\n\xe9t\xe9 2;\n\nf3 3;",
       {{f1, "1\n"}, {f3, "3\n"}}},
      {"key that is no name loads with key 0", "f13 1;\n\nf2 2;", {{0, "1\n"}, {f2, "2\n"}}},
      {"0x7F starts an entry", "\x7f 1;", {{0, "1\n"}}},
      {"a key defined twice loads twice", "f1 1;\n\nf1 2;", {{f1, "1\n"}, {f1, "2\n"}}},
      {"body of only a comment", "f1 $note$", {{f1, "$note$"}}},
      {"comment keeps blanks, line ends and ;", "f1 $a b;\nc$1;", {{f1, "$a b;\nc$1\n"}}},
      {"a blank line ends an entry even in a comment", "f1 $a\n\nb$ 1;", {{f1, "$a\n"}, {0, "1\n"}}},
      {"empty body ends the load", "f1 1;\n\nf2   \n\nf3 3;", {{f1, "1\n"}}},
      {"key alone ends the load", "f1\n\nf2 2;", {}},
      {"empty file", "", {}},
      {"only blank lines", "\n\n\n\n\n\n", {}},
      {"only blanks and line ends", "  \n \n\n  ", {}},
      {"NUL bytes are dropped outside comments", std::string("f1 1\0 2;", 8), {{f1, "12\n"}}},
      {"NUL bytes stay inside comments", std::string("f1 $\0$1", 7), {{f1, std::string("$\0$1", 4)}}},
      {"NUL ends the key word", std::string("f1\0 1;", 6), {{f1, "1\n"}}},
      {"high bytes are dropped outside comments", "f1 1\x80\xff;2", {{f1, "1\n2"}}},
      {"key word looked for in 29 characters", long_key + " 1;", {{0, std::string(11, 'k') + "1\n"}}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reuses the same file and table, so every load must fully replace the previous
    // case's macros.
    write_bytes("m.mac", c.file);
    EXPECT_EQ(LoadMacroFile(table, "m.mac"), static_cast<int>(c.expected.size()));
    EXPECT_EQ(slots_of(table), c.expected);
    EXPECT_EQ(table.file_name, "m.mac");
    // After a load the table holds no text buffer and no text length.
    EXPECT_EQ(table.text, nullptr);
    EXPECT_EQ(table.text_length, 0);
  }
}

TEST_F(MacroFileReader, LoadsAtMost128Entries) {
  std::string file;
  // Keys cycle f1..f12, so the 130 entries include duplicates; only the first 128 load, and slot
  // 127 holding "127\n" shows that they load in file order.
  for (int i = 0; i < 130; ++i) file += "f" + std::to_string(i % 12 + 1) + " " + std::to_string(i) + ";\n\n";
  write_bytes("m.mac", file);
  EXPECT_EQ(LoadMacroFile(table, "m.mac"), 128);
  EXPECT_EQ(table.macros[127]->text, "127\n");
}

// The prefix is 10 characters, so the second body is length - 10 digits; for example 32767 gives a
// body of 32757, as checked below.
std::string file_of_length(std::size_t length) {
  std::string file = "f1 1;\n\nf2 ";
  file.resize(length, '2');
  return file;
}

// A longer text is refused with a message that names the limit, and the
// macros held before stay with their file name.
TEST_F(MacroFileReader, LoadsUpTo32767CharactersAndRefusesALongerText) {
  struct LengthCase {
    const char* name;
    std::string file;
    int loaded;
  };
  std::string crlf = file_of_length(32767);
  // Both line ends after the first entry become CR LF pairs, so the file grows on disk while the
  // text read stays at 32767.
  crlf.replace(5, 2, "\r\n\r\n");  // one character longer on disk, not in the text
  const LengthCase cases[] = {
      {"32767 characters", file_of_length(32767), 2},
      {"32768 characters", file_of_length(32768), 0},
      {"CR LF counts as one character", crlf, 2},
      {"1 MB", file_of_length(1 << 20), 0},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from one macro @a and the name old.mac, so a refused load can be seen to
    // keep both.
    table.ClearMacros();
    add_macro(table, "@a", "9;");
    table.file_name = "old.mac";
    // Clearing the screen lets the search below find only this load's message.
    screen().clear();
    write_bytes("m.mac", c.file);
    EXPECT_EQ(LoadMacroFileOutcome(table, "m.mac"),
              c.loaded ? MacroFileLoad::kLoaded : MacroFileLoad::kRefused);
    if (c.loaded) {
      EXPECT_EQ(table.count, c.loaded);
      EXPECT_EQ(table.file_name, "m.mac");
      EXPECT_EQ(table.macros[1]->length(), 32767 - 10);
    } else {
      // 0x1E is @a, and its source "9;" is stored with the ; as Enter.
      EXPECT_EQ(slots_of(table), (std::vector<Loaded>{{0x1E, "9\n"}}));
      EXPECT_EQ(table.file_name, "old.mac");
      EXPECT_NE(
          screen().text().find("m.mac is over 32767 characters: not loaded.  Hit any key to continue.."),
          std::string::npos)
          << screen().text();
    }
  }
}

TEST_F(MacroFileReader, AFileThatCannotBeOpenedLeavesNoMacrosAndNoName) {
  // A missing file and an empty name both fail to open; unlike a refused load this drops the old
  // macros and name and stops play.
  for (const char* name : {"missing.mac", ""}) {
    SCOPED_TRACE(name);
    add_macro(table, "@a", "9;");
    table.file_name = "old.mac";
    EXPECT_EQ(LoadMacroFile(table, name), 0);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.file_name, "");
    EXPECT_EQ(table.current, -1);
  }
}

// Only regular files are read: a FIFO would block the open for ever, a device
// may never end. They are refused with a message and nothing changes.
TEST_F(MacroFileReader, ANameThatIsNoRegularFileIsRefusedAndChangesNothing) {
  std::filesystem::create_directory("folder");
  // Creates a named pipe in the scratch folder, which an open for reading would wait on.
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct RefusedCase {
    const char* name;
    const char* message;
  };
  // A folder gets its own message; the pipe and the device share the "not a macro file" wording.
  const RefusedCase cases[] = {{"folder", "folder is a folder.  Hit any key to continue.."},
                               {"fifo", "fifo is not a macro file.  Hit any key to continue.."},
                               {"/dev/null", "/dev/null is not a macro file.  Hit any key to continue.."}};
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    table.ClearMacros();
    add_macro(table, "@a", "9;");
    table.file_name = "old.mac";
    // Play is set running so the test can show that a refused load leaves it running.
    table.current = 0;
    table.call_stack.push(0);
    screen().clear();
    EXPECT_EQ(LoadMacroFileOutcome(table, c.name), MacroFileLoad::kRefused);
    EXPECT_EQ(slots_of(table), (std::vector<Loaded>{{0x1E, "9\n"}}));
    EXPECT_EQ(table.file_name, "old.mac");
    EXPECT_EQ(table.current, 0);
    EXPECT_FALSE(table.call_stack.empty());
    EXPECT_NE(screen().text().find(c.message), std::string::npos) << screen().text();
    // Stops play before the next case sets it up again.
    table.StopPlay();
  }
}

TEST_F(MacroFileReader, ReplacesTheMacrosStopsPlayAndKeepsTheSavedFlag) {
  add_macro(table, "@a", "1;");
  add_macro(table, "@b", "2;");
  table.current = 1;
  table.call_stack.push(1);
  table.saved = false;
  write_bytes("m.mac", "f3 3;");
  EXPECT_EQ(LoadMacroFile(table, "m.mac"), 1);
  EXPECT_EQ(slots_of(table), (std::vector<Loaded>{{f3, "3\n"}}));
  EXPECT_EQ(table.current, -1);
  EXPECT_TRUE(table.call_stack.empty());
  // The load replaces the macros and stops play but leaves the saved flag as it was.
  EXPECT_EQ(table.saved, false);
}

TEST_F(MacroFileReader, EndsARunningRecordingWithoutTouchingItsBuffer) {
  table.text = std::make_unique<ChunkBuffer>(ChunkBuffer::kRecordingCapacity);
  table.recording = true;
  // 0x13 is @r in the key table.
  table.recording_key = 0x13;
  write_bytes("m.mac", "f1 1;");
  EXPECT_EQ(LoadMacroFile(table, "m.mac"), 1);
  EXPECT_EQ(table.recording, false);
  EXPECT_EQ(table.text, nullptr);
}

TEST_F(MacroFileReader, KeepsTheFileNameTo59Characters) {
  const std::string name(70, 'n');
  write_bytes(name, "f1 1;");
  EXPECT_EQ(LoadMacroFile(table, name), 1);
  // The file is read under its full 70-character name, but only the first 59 characters are kept
  // as the table's name.
  EXPECT_EQ(table.file_name, name.substr(0, 59));
}

TEST_F(MacroFileReader, ChecksTheCallsOfTheLoadedMacros) {
  // @a and @b call each other, so the load reports a circular reference yet keeps all three
  // macros.
  write_bytes("m.mac", "f1 {@a}\n\n@a {@b}\n\n@b {@a}");
  EXPECT_EQ(LoadMacroFile(table, "m.mac"), 3);
  EXPECT_NE(screen().text().find("Circular reference on key @a"), std::string::npos) << screen().text();
  // Every macro stays loaded, and can be played from its start.
  EXPECT_EQ(table.count, 3);
}

}  // namespace
