// Recording macros through the real command loop with the recordmacro command.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "session.h"

namespace {

using Macros = std::vector<std::pair<std::string, std::string>>;

// One table row: macros to add before typing, the keys to type, the table expected once the run
// ends, and the expected saved flag.
struct RecordCase {
  const char* what;
  // Key name and source, added with add_macro before any key is typed. The source is not stored as
  // written: "5;" reads back as "5\n" in the later rows.
  Macros before;
  // Key names in angle brackets stand for single keys, such as <enter>, <esc>, <bs> or a macro key
  // like <@r>. Everything after the key chosen at the prompt is recorded until ESC.
  const char* keys;
  // Every macro afterwards, in slot order: key name and stored body.
  Macros after;
  // In these rows it is true only where nothing was recorded: ESC right after the key, or a plain
  // key at the prompt. Every row that stores a body expects false.
  bool saved;
};

// Worked row: "12<bs>3<enter>" records 1, then 2, removes the 2, then records 3 and Enter. The
// stored body is "13\n". ESC ends the recording and is not stored.
const RecordCase kRecordings[] = {
    {"keys become the body", {}, "recordmacro<enter><@r>1<enter>2+<esc>", {{"@r", "1\n2+"}}, false},
    {"a backspace removes the character before it",
     {},
     "recordmacro<enter><@r>12<bs>3<enter><esc>",
     {{"@r", "13\n"}},
     false},
    {"backspaces past the start remove nothing more",
     {},
     "recordmacro<enter><@r>1<bs><bs>2<esc>",
     {{"@r", "2"}},
     false},
    {"a function key works as well", {}, "recordmacro<enter><f7>4<enter><esc>", {{"f7", "4\n"}}, false},
    {"a key without a name can hold a macro",
     {},
     "recordmacro<enter><0x05>4<enter><esc>",
     {{"", "4\n"}},
     false},
    {"a key with a macro is replaced in its slot",
     {{"@a", "5;"}, {"f1", "6;"}},
     "recordmacro<enter><@a>7<enter><esc>",
     {{"@a", "7\n"}, {"f1", "6\n"}},
     false},
    {"a new key goes after the others",
     {{"@a", "5;"}},
     "recordmacro<enter><f2>8<enter><esc>",
     {{"@a", "5\n"}, {"f2", "8\n"}},
     false},
    {"ESC at once adds nothing", {}, "recordmacro<enter><@r><esc>", {}, true},
    {"ESC at once leaves a key's macro as it was",
     {{"@a", "5;"}},
     "recordmacro<enter><@a><esc>",
     {{"@a", "5\n"}},
     true},
    {"a plain key at the prompt records nothing", {}, "recordmacro<enter>xy5<enter><esc>", {}, true},
    {"a macro played while recording is recorded as its characters",
     {{"@a", "5;"}},
     "recordmacro<enter><@r><@a><esc>",
     {{"@a", "5\n"}, {"@r", "5\n"}},
     false},
    {"a call typed in braces is recorded with the characters it plays",
     {{"@a", "5;"}},
     "recordmacro<enter><@r>{@a}<esc>",
     {{"@a", "5\n"}, {"@r", "{@a}5\n"}},
     false},
    {"blanks and comments are stored as a file would store them",
     {},
     "recordmacro<enter><@r>1 2$a b$<enter><esc>",
     {{"@r", "12$a b$\n"}},
     false},
    {"the keys of the recordmacro line are not recorded",
     {},
     "recordmacro<enter><@r>3<enter><esc>recordmacro<enter><@r>4<enter><esc>",
     {{"@r", "4\n"}},
     false},
};

class Recording : public ::testing::TestWithParam<RecordCase> {};

// Preloads the macros, types the whole script, and runs until the script is used up. It then
// checks that recording has ended and compares every slot in order.
TEST_P(Recording, StoresTheKeys) {
  const RecordCase& c = GetParam();
  Session s;
  // A negative result from add_macro stops the case before typing, so a failed preload is never
  // mistaken for a recording fault.
  for (const auto& [key, source] : c.before) ASSERT_GE(add_macro(s.table(), key, source), 0);
  s.type(c.keys);
  s.run();
  const MacroTable& t = s.table();
  EXPECT_EQ(t.recording, false);
  // Once ESC has ended the recording, the recording text pointer must be null in every case,
  // including the ones that add nothing.
  EXPECT_EQ(t.text, nullptr);
  ASSERT_EQ(t.count, static_cast<int>(c.after.size()));
  for (int i = 0; i < t.count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // A key with no name gives an empty name here, which is what the <0x05> row expects.
    EXPECT_EQ(KeyCodeToName(t.keys[slot]), c.after[slot].first) << "slot " << i;
    EXPECT_EQ(t.macros[slot]->text, c.after[slot].second) << "slot " << i;
  }
  EXPECT_EQ(t.saved, c.saved);
}

// Cases are named by index because the what strings contain blanks, which gtest does not allow in
// test names.
INSTANTIATE_TEST_SUITE_P(Keys, Recording, ::testing::ValuesIn(kRecordings),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Scans all 25 rows, for messages whose row is not fixed.
bool has_line(const Session& s, const std::string& line) {
  for (int row = 1; row <= 25; ++row)
    if (s.line(row) == line) return true;
  return false;
}

TEST(Recording, PromptsForTheKeyOnTheLastRow) {
  Session s;
  s.type("recordmacro<enter>");
  // False here means the script ran out while the program still waits at the prompt.
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(25), "Hit the macro key in which to save the macro ..");
}

TEST(Recording, APlainKeyGetsTheMessageAndAWait) {
  Session s;
  s.type("recordmacro<enter>x");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(25), "The macro key must be <alt>key or function key.. hit any key to continue");
  EXPECT_EQ(s.table().recording, false);
}

TEST(Recording, RunsWhileKeysAreTyped) {
  Session s;
  s.type("recordmacro<enter><^f3>12");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.table().recording, true);
  EXPECT_EQ(s.table().recording_key, KeyNameToCode("^f3"));
  // Only the two digits typed after the key are counted. The recordmacro line and the key pressed
  // at the prompt are not counted.
  EXPECT_EQ(s.table().recorded_count, 2);
}

// @a holds "{@r}", so playing {@a} while recording @r leads back to @r. The cycle is reported on
// screen, and @r keeps the typed call followed by the played text.
TEST(Recording, AStoredCycleIsReported) {
  Session s;
  add_macro(s.table(), "@a", "{@r}");
  s.type("recordmacro<enter><@r>{@a}<esc>");
  EXPECT_FALSE(s.run());  // the keys run out at the report's wait
  EXPECT_TRUE(has_line(s, "Circular reference on key @a")) << s.text();
  EXPECT_EQ(body_of(s.table(), "@r"), "{@a}{@r}");
}

TEST(Recording, AFullTableDropsARecordingForANewKey) {
  Session s;
  // Every slot is filled, each with the key f1. The new key @r then finds no slot and is dropped,
  // while f1 is replaced in its slot.
  for (int i = 0; i < MacroTable::kMaxMacros; ++i) add_macro(s.table(), "f1", "1");
  s.type("recordmacro<enter><@r>2<enter><esc>recordmacro<enter><f1>3<enter><esc>");
  s.run();
  EXPECT_EQ(s.table().count, MacroTable::kMaxMacros);
  EXPECT_EQ(s.table().FindMacro(KeyNameToCode("@r")), -1);
  EXPECT_EQ(body_of(s.table(), "f1"), "3\n");
  EXPECT_EQ(s.table().text, nullptr);
}

TEST(Recording, ARecordedMacroPlaysBack) {
  Session s;
  // The keys run while they are recorded, so 1, 2 and the swap act once as typed and again when
  // <@r> replays "1\n2\nxy\n".
  s.type("recordmacro<enter><@r>1<enter>2<enter>xy<enter><esc><@r>");
  s.run();
  // Typed: 1, 2, swap. Played: 1, 2, swap again on top of it.
  EXPECT_EQ(calc.stack[0], Complex(1, 0));
  EXPECT_EQ(calc.stack[1], Complex(2, 0));
  EXPECT_EQ(calc.stack[2], Complex(1, 0));
  EXPECT_EQ(calc.stack[3], Complex(2, 0));
}

}  // namespace
