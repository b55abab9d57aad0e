// Undo, redo and lastx through the real command loop: what one step is (an
// entry line, a <<name load, a macro key with all its calls), how far back
// undo goes, and what it leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

using Macros = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the macros are installed before any key is typed, then the keys are typed
// whole into one Session. The expected stack and memory list only the leading nonzero entries.
// stack_size is the size the stack must have after the run, 10 unless a row says otherwise.
struct UndoCase {
  const char* name;
  Macros macros;
  const char* keys;
  // Only the rows that undo a setstacksize or a load give a size; it is checked before any stack
  // entry is compared.
  std::vector<Complex> stack;   // from x upwards; the rest is zero
  std::vector<Complex> memory;  // from register 0; the rest is zero
  int stack_size = 10;
};

// gtest calls this to name a failing parameter, so a failure shows the row's name and not its raw
// bytes.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// A row such as "3<enter>4*undo<enter>" ends with stack {3}: the 4 typed with its command
// character is one step with the multiplication, so one undo removes both. ">n" stores x in
// register n, which is why "7<enter>>3<enter>" shows up as register 3 holding 7 in the clearall
// row.
const UndoCase kCases[] = {
    {"a pushed number", {}, "1<enter>2<enter>undo<enter>", {1}, {}},
    {"a command", {}, "4<enter>sqrt<enter>undo<enter>", {4}, {}},
    {"a number with its command character", {}, "3<enter>4*undo<enter>", {3}, {}},
    {"the subtraction key", {}, "3<enter>4_undo<enter>", {3}, {}},
    {"an empty Enter", {}, "5<enter><enter>undo<enter>", {5}, {}},
    {"a complex number", {}, "1,2<enter>3,4<enter>undo<enter>", {{1, 2}}, {}},
    {"a drop", {}, "1<enter>2<enter>3<enter>down<enter>undo<enter>", {3, 2, 1}, {}},
    {"xy", {}, "1<enter>2<enter>xy<enter>undo<enter>", {2, 1}, {}},
    {"each undo one step further", {}, "1<enter>2<enter>3<enter>undo<enter>undo<enter>", {1}, {}},
    {"undo stops at the start", {}, "1<enter>undo<enter>undo<enter>undo<enter>", {}, {}},
    {"any case", {}, "1<enter>2<enter>UnDo<enter>", {1}, {}},
    {"clearall with the memory",
     {},
     "7<enter>>3<enter>8<enter>clearall<enter>undo<enter>",
     {8, 7},
     {0, 0, 0, 7}},
    {"a store is a step", {}, "7<enter>>3<enter>undo<enter>", {7}, {}},
    {"clearmemory", {}, "7<enter>>0<enter>clearmemory<enter>undo<enter>", {7}, {7}},
    {"setstacksize, sizes back",
     {},
     "1<enter>2<enter>5<enter>setstacksize<enter>undo<enter>",
     {5, 2, 1},
     {},
     10},
    {"setmemorysize, registers back",
     {},
     "9<enter>>9<enter>2<enter>setmemorysize<enter>undo<enter>",
     {2, 9},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
    {"a load is one step",
     {},
     "7<enter>>2<enter>8<enter>>>kept<enter>clearall<enter>5<enter>setstacksize<enter><<kept<enter>undo<"
     "enter>",
     {},
     {},
     5},
    {"a load redone",
     {},
     "7<enter>>2<enter>8<enter>>>kept<enter>clearall<enter>5<enter>setstacksize<enter><<kept<enter>undo<"
     "enter>"
     "redo<enter>",
     {8, 7},
     {0, 0, 7}},
    {"a settings command is no step", {}, "1<enter>2<enter>sci<enter>undo<enter>", {1}, {}},
    {"a word that is no command is no step", {}, "1<enter>2<enter>nothing<enter>undo<enter>", {1}, {}},
    {"redo", {}, "1<enter>2<enter>undo<enter>undo<enter>redo<enter>", {1}, {}},
    {"redo in order", {}, "1<enter>2<enter>undo<enter>undo<enter>redo<enter>redo<enter>", {2, 1}, {}},
    {"redo with nothing undone", {}, "1<enter>redo<enter>", {1}, {}},
    {"a new step empties redo", {}, "1<enter>2<enter>undo<enter>3<enter>redo<enter>", {3, 1}, {}},
    {"undo after redo", {}, "1<enter>2<enter>undo<enter>redo<enter>undo<enter>", {1}, {}},
    {"clearall undone and redone", {}, "7<enter>>1<enter>clearall<enter>undo<enter>redo<enter>", {}, {}},
    {"a macro key is one step", {{"f1", "1;2;3+"}}, "9<enter><f1>undo<enter>", {9}, {}},
    {"a macro with nested calls is one step",
     {{"f1", "1;{@a}4;"}, {"@a", "2;{@b}"}, {"@b", "3;>0"}},
     "9<enter><f1>undo<enter>",
     {9},
     {}},
    // The line ">0" that ends @a goes on in f1 as ">04".
    {"redo of a macro key",
     {{"f1", "1;{@a}4;"}, {"@a", "2;3;>0"}},
     "<f1>undo<enter>redo<enter>",
     {3, 2, 1},
     {0, 0, 0, 0, 3}},
    {"the step before a macro key", {{"f1", "1;2;"}}, "9<enter><f1>undo<enter>undo<enter>", {}, {}},
    // While recording each line is a step; played, undo takes back the
    // play's last line all the same, not the whole play so far.
    {"undo recorded in a macro, while recording",
     {},
     "1<enter>recordmacro<enter><f1>2<enter>3<enter>undo<enter><esc>",
     {2, 1},
     {}},
    {"undo recorded in a macro, played",
     {},
     "1<enter>recordmacro<enter><f1>2<enter>3<enter>undo<enter><esc><f1>",
     {2, 2, 1},
     {}},
    {"undo and redo in a macro", {{"f1", "2;3;>1;undo;undo;redo;"}}, "1<enter><f1>", {3, 2, 1}, {}},
    {"undo in a macro back past its start", {{"f1", "undo;undo;5;"}}, "1<enter>2<enter><f1>", {5}, {}},
    {"undo in a macro, then the play undone", {{"f1", "2;3;undo;"}}, "1<enter><f1>undo<enter>", {1}, {}},
    {"a call typed at the keyboard", {{"@k", "6;7;"}}, "1<enter>{@k}undo<enter>", {1}, {}},
    {"lastx after a one-operand command", {}, "9<enter>sqrt<enter>lastx<enter>", {9, 3}, {}},
    {"lastx after arithmetic", {}, "2<enter>3*lastx<enter>", {3, 6}, {}},
    {"lastx after a network command", {}, "2<enter>2<enter>||<enter>lastx<enter>", {2, 1}, {}},
    {"lastx after cs", {}, "2<enter>cs<enter>lastx<enter>", {2, -2}, {}},
    {"stack moves leave lastx",
     {},
     "4<enter>sqrt<enter>5<enter>xy<enter>down<enter>lastx<enter>",
     {4, 5},
     {}},
    {"constants leave lastx", {}, "4<enter>sqrt<enter>pi<enter>lastx<enter>", {4, kPi, 2}, {}},
    {"lastx before any command", {}, "5<enter>lastx<enter>", {0, 5}, {}},
    {"lastx is a step", {}, "9<enter>sqrt<enter>lastx<enter>undo<enter>", {3}, {}},
    {"LASTX in any case", {}, "9<enter>sqrt<enter>LastX<enter>", {9, 3}, {}},
};

class UndoSteps : public ::testing::TestWithParam<UndoCase> {};

// Every row follows the same path: install the macros, type, run, then compare the sizes and every
// stack entry and register.
TEST_P(UndoSteps, LeaveTheValues) {
  const UndoCase& c = GetParam();
  // It is held for the whole row, since the load rows save with >>kept and load with <<kept inside
  // the same run.
  ScratchDir dir;
  Session s;
  // A negative result from add_macro stops the row before any key is typed.
  for (const auto& [key, source] : c.macros) ASSERT_GE(add_macro(s.table(), key, source), 0);
  s.type(c.keys);
  EXPECT_FALSE(s.run());
  // No key may be left unread, so a step that waited for a keypress would fail here.
  EXPECT_EQ(s.keys_left(), 0u);
  // The size is asserted first, so a wrong size stops the row instead of giving one failure per
  // entry.
  ASSERT_EQ(calc.stack_size(), c.stack_size);
  // The memory size is 100 in every row, including the one where setmemorysize 2 is undone.
  EXPECT_EQ(calc.memory_size(), 100);
  // Every entry of the real stack is checked; any entry past the expected list must be zero.
  for (std::size_t i = 0; i < calc.stack.size(); ++i)
    EXPECT_EQ(calc.stack[i], i < c.stack.size() ? c.stack[i] : Complex{}) << "stack entry " << i;
  for (std::size_t i = 0; i < calc.memory.size(); ++i)
    EXPECT_EQ(calc.memory[i], i < c.memory.size() ? c.memory[i] : Complex{}) << "register " << i;
}

// Test names may not hold the spaces in the row names, so each row is named by its index instead.
INSTANTIATE_TEST_SUITE_P(Table, UndoSteps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(UndoSteps, SettingsStayWhatTheyWere) {
  Session s;
  // Each settings command here is no step, so the two undos go back only through setprecision and
  // the push of 3, and each setting keeps its last value.
  s.type("1<enter>sci<enter>3<enter>setprecision<enter>memh<enter>r<enter>undo<enter>undo<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.number_format, NumberFormat::kScientific);
  EXPECT_EQ(calc.precision, 3);
  EXPECT_EQ(calc.mem_display_mode, MemDisplayMode::kHidden);
  EXPECT_EQ(calc.angle_mode, AngleMode::kRadians);
  // The drop of 3 by setprecision and the push of 3 are undone, not the rest.
  EXPECT_EQ(calc.stack[0], Complex(1));
}

// The values given by -s are where undo stops.
TEST(UndoSteps, StopsAtTheValuesOfTheStart) {
  // The directory spans both sessions, so the values saved as "start" by the first are still there
  // for the second.
  ScratchDir dir;
  {
    // This session is scoped so that it ends before the session started with -s begins.
    Session s;
    s.type("4<enter>5<enter>>>start<enter>");
    EXPECT_FALSE(s.run());
  }
  Session s({"-sstart"});
  // The first undo removes the 1; the next two find nothing older than the values of the start and
  // leave 4 and 5.
  s.type("1<enter>undo<enter>undo<enter>undo<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.stack[0], Complex(5));
  EXPECT_EQ(calc.stack[1], Complex(4));
}

// Undo and redo typed while a macro is recorded act line by line; played
// back from the macro, the same lines leave the same values. The lines are
// given with ';' for Enter.
const char* const kRecordedLines[] = {
    "1;2;redo;undo;",
    "1;2;undo;undo;redo;",
    "1;2;undo;3;redo;undo;",
    "undo;undo;redo;5;",
};

// This makes the same ';' to <enter> conversion as the typed() helper of the entry tests.
std::string typed_lines(std::string_view lines) {
  std::string keys;
  for (char c : lines) keys += c == ';' ? std::string("<enter>") : std::string(1, c);
  return keys;
}

// It takes a copy of the sizes and contents, so the recorded session's result is still there after
// that session has ended.
struct Values {
  int stack_size;
  int memory_size;
  std::vector<Complex> stack;
  std::vector<Complex> memory;
};

Values values_now() {
  return {calc.stack_size(), calc.memory_size(), calc.stack.values(), calc.memory.values()};
}

class RecordedThenPlayed : public ::testing::TestWithParam<const char*> {};

// Both sessions type the same prefix (9 into register 1, then 8) before the lines, so undo can
// reach back past the lines themselves.
TEST_P(RecordedThenPlayed, LeaveTheSameValues) {
  const std::string before = "9<enter>>1<enter>8<enter>";
  Values recorded;
  {
    Session s;
    // recordmacro, then <f1> names the key, the lines are typed, and <esc> ends the recording.
    s.type(before + "recordmacro<enter><f1>" + typed_lines(GetParam()) + "<esc>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.keys_left(), 0u);
    ASSERT_NE(body_of(s.table(), "f1"), "<none>");
    // The snapshot is taken inside the scope, while the recording session is still alive.
    recorded = values_now();
  }
  Session s;
  // The same lines are installed directly as the body of f1, with ';' still standing for Enter.
  ASSERT_GE(add_macro(s.table(), "f1", GetParam()), 0);
  s.type(before + "<f1>");
  EXPECT_FALSE(s.run());
  const Values played = values_now();
  // The sizes are asserted first, so that a size difference is reported as such and not as a long
  // mismatch of contents.
  ASSERT_EQ(played.stack_size, recorded.stack_size);
  ASSERT_EQ(played.memory_size, recorded.memory_size);
  EXPECT_EQ(played.stack, recorded.stack);
  EXPECT_EQ(played.memory, recorded.memory);
}

INSTANTIATE_TEST_SUITE_P(Lines, RecordedThenPlayed, ::testing::ValuesIn(kRecordedLines));

// Nothing to undo: nothing waits for a key, the screen shows no message.
TEST(UndoSteps, NothingToUndoAsksNothing) {
  Session s;
  // The 1 typed after the empty undo and redo must still be read as an ordinary entry and land in
  // x.
  s.type("undo<enter>redo<enter>1<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(1));
}

}  // namespace
