// Macro playback through the real command loop: bodies played as entry lines,
// calls in braces, the refusal of circular calls, and slow play.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "session.h"

namespace {

using Macros = std::vector<std::pair<std::string, std::string>>;

// Keys are written in the session's typing notation. Entries not listed must be zero.
struct PlayCase {
  const char* what;
  Macros macros;
  const char* keys;
  std::vector<Complex> stack;  // x first; the rest of the stack is zero
};

// ';' ends an entry line like Enter, and an immediate key such as '}' ends it too, so "2;3}" then
// 5 Enter gives 5, 3, 2. In the third case @a leaves 2 over 1. "xy;" then swaps them, 3 is pushed,
// and cs negates it: -3, 1, 2. The k typed in refusal cases answers the refusal's wait. In the
// last case, key 0 never plays, so the stack stays all zero.
const PlayCase kPlays[] = {
    {"lines end at Enter and at an immediate key", {{"f1", "2;3}"}}, "<f1>5<enter>", {5, 3, 2}},
    {"a body ending mid-line leaves the line open", {{"f1", "1;23"}}, "<f1>4<enter>", {234, 1}},
    {"calls play whole, in order, then the caller goes on",
     {{"f1", "{@a}{@b}cs;"}, {"@a", "1;2;"}, {"@b", "xy;3;"}},
     "<f1>",
     {-3, 1, 2}},
    {"the same macro twice in a row", {{"f1", "{@a}{@a}"}, {"@a", "5;"}}, "<f1>", {5, 5}},
    {"a nested call inside a nested call",
     {{"f1", "{@a}4;"}, {"@a", "{@b}3;"}, {"@b", "2;"}},
     "<f1>",
     {4, 3, 2}},
    {"a macro calling itself is refused and goes on", {{"@a", "1;{@a}2;"}}, "<@a>k", {2, 1}},
    {"a two-macro cycle is refused at the inner call", {{"@a", "{@b}1;"}, {"@b", "{@a}2;"}}, "<@a>k", {1, 2}},
    {"a call of a key without macro or of no key name does nothing",
     {{"f1", "7;{f2}{zz}8;"}},
     "<f1>",
     {8, 7}},
    {"a tail call of another macro plays", {{"@a", "1;{@b}"}, {"@b", "2;"}}, "<@a>", {2, 1}},
    {"a chain of tail calls plays to its end",
     {{"@a", "1;{@b}"}, {"@b", "2;{@c}"}, {"@c", "3;"}},
     "<@a>",
     {3, 2, 1}},
    {"the caller of a macro that ends on a call goes on after both",
     {{"f1", "{@a}3;"}, {"@a", "1;{@b}"}, {"@b", "2;"}},
     "<f1>",
     {3, 2, 1}},
    {"the same tail call twice in a row",
     {{"f1", "{@a}{@a}"}, {"@a", "5;{@b}"}, {"@b", "6;"}},
     "<f1>",
     {6, 5, 6, 5}},
    {"a cycle of tail calls is refused at its second call",
     {{"@a", "1;{@b}"}, {"@b", "2;{@a}"}},
     "<@a>k",
     {2, 1}},
    {"a macro calling itself at its end is refused once", {{"f1", "1;+{f1}"}}, "<f1>k", {1}},
    {"a tail call of a key without macro or of no key name ends the play",
     {{"f1", "1;{f2}"}, {"f3", "2;{zz}"}},
     "<f1>5<enter><f3>6<enter>",
     {6, 2, 5, 1}},
    // 9 stays on the stack when it is stored in register 0. The line that
    // ends a play runs once; a line that a call ends while its macro goes
    // on runs again when the call starts.
    {"the last line runs once before a tail call",
     {{"f5", "7;"}, {"f6", "<0{f5}"}},
     "9<enter>>0<enter><f6>",
     {7, 9, 9}},
    {"the last line runs once before a call of a key without macro",
     {{"f6", "<0{f9}"}},
     "9<enter>>0<enter><f6>",
     {9, 9}},
    {"a line ending in a call runs again where its macro goes on",
     {{"f1", "<0{@b}5;"}, {"@b", "2;"}},
     "9<enter>>0<enter><f1>",
     {5, 2, 9, 9, 9}},
    {"the last line of a called macro runs again where its caller goes on",
     {{"f1", "{@a}3;"}, {"@a", "<0{@b}"}, {"@b", "2;"}},
     "9<enter>>0<enter><f1>",
     {3, 2, 9, 9, 9}},
    {"a call typed at the keyboard", {{"@k", "6;"}}, "1{@k}", {6, 1}},
    {"comments take no part in the play", {{"f1", "$ 9; { $4;$5;$"}}, "<f1>", {4}},
    {"a comment open at the end closes there", {{"f1", "4;5$ 6;"}}, "<f1>7<enter>", {57, 4}},
    {"an extended key without macro changes nothing", {{"f1", "1;"}}, "3<enter><f2>", {3}},
    {"a slot with key 0 is played by no key", {{"", "1;"}}, "<0x00>", {}},
};

class MacroPlay : public ::testing::TestWithParam<PlayCase> {};

// Every stack entry is checked, not just the listed ones, so an extra push fails the test.
TEST_P(MacroPlay, LeavesTheStack) {
  const PlayCase& c = GetParam();
  Session s;
  for (const auto& [key, source] : c.macros) ASSERT_GE(add_macro(s.table(), key, source), 0);
  s.type(c.keys);
  EXPECT_FALSE(s.run());
  // Every typed key was used, including the answers to refusals.
  EXPECT_EQ(s.keys_left(), 0u);
  for (int i = 0; i < calc.stack_size(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    Complex expected = index < c.stack.size() ? c.stack[index] : Complex{};
    EXPECT_EQ(calc.stack[index], expected) << "entry " << i;
  }
}

// Cases are named by index because their descriptions hold blanks.
INSTANTIATE_TEST_SUITE_P(Bodies, MacroPlay, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Rows 1 to 25 are searched, the rows the prompts of these tests use.
bool has_line(const Session& s, const std::string& line) {
  for (int row = 1; row <= 25; ++row)
    if (s.line(row) == line) return true;
  return false;
}

// The message names the macro whose start would repeat, not the one typed. In f1 → @b → @c → @b,
// that is @b.
TEST(MacroPlay, CircularCallMessageNamesTheKeyAndWaits) {
  for (const auto& [macros, key] : std::vector<std::pair<Macros, std::string>>{
           {{{"@a", "1;{@a}2;"}}, "@a"},
           {{{"f1", "{@b}"}, {"@b", "{@c}1;"}, {"@c", "{@b}2;"}}, "@b"},
           {{{"@a", "1;{@b}"}, {"@b", "2;{@a}"}}, "@a"},
           {{{"@a", "{@b}"}, {"@b", "{@a}"}}, "@a"},
           {{{"f1", "1;+{f1}"}}, "f1"},
           {{{"f1", "{@b}"}, {"@b", "1;{@c}"}, {"@c", "2;{@b}"}}, "@b"}}) {
    Session s;
    for (const auto& [k, source] : macros) add_macro(s.table(), k, source);
    s.type("<" + macros[0].first + ">");
    EXPECT_FALSE(s.run());  // the keys run out at the wait
    EXPECT_TRUE(has_line(s, "Attempt to use circular definition on key \"" + key + "\". This is ignored"))
        << s.text();
    EXPECT_TRUE(has_line(s, "Hit any key to continue ..")) << s.text();
  }
}

// Each of the three refusals takes one key (a, b, c) and none of them reaches the entry line, so 9
// Enter sits above 3, 2, 1.
TEST(MacroPlay, EveryRefusedCallWaitsForItsOwnKey) {
  Session s;
  add_macro(s.table(), "@a", "{@a}1;{@a}2;{@a}3;");
  s.type("<@a>abc9<enter>");  // a, b and c answer the three refusals
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(9, 0));
  EXPECT_EQ(calc.stack[1], Complex(3, 0));
  EXPECT_EQ(calc.stack[2], Complex(2, 0));
  EXPECT_EQ(calc.stack[3], Complex(1, 0));
  EXPECT_TRUE(s.table().call_stack.empty());
}

// Slow play: each character is shown and waits for SPACE (next) or ESC (fast
// from now on); other keys are ignored.

TEST(SlowPlay, ShowsTheCharacterAndThePrompt) {
  Session s;
  add_macro(s.table(), "@a", "12;");
  s.type("slowmacro<enter><@a>");
  EXPECT_FALSE(s.run());
  // The pause prompt is on row 25, and the first character played, 1, is on screen.
  EXPECT_EQ(s.line(25), "Running slowmacro, hit <SPACE> for next macro key or <ESC> for fast macros..");
  EXPECT_TRUE(has_line(s, "1")) << s.text();
}

// x and alt-d are ignored, and the single SPACE shows 2 only. The ';' still waits, so "12;" never
// appears.
TEST(SlowPlay, OtherKeysAreIgnoredWholeAndSpaceGoesOn) {
  Session s;
  add_macro(s.table(), "@a", "12;");
  // The code of alt-d is the byte of SPACE; it must not answer the pause.
  s.type("slowmacro<enter><@a>x<@d> ");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(has_line(s, "12")) << s.text();
  EXPECT_FALSE(has_line(s, "12;")) << s.text();
}

TEST(SlowPlay, ACommentIsShownWholeWithItsClosingDollar) {
  Session s;
  add_macro(s.table(), "@a", "$hi there$5;");
  s.type("slowmacro<enter><@a>");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(has_line(s, "$hi there$")) << s.text();
}

// SPACE shows 2, then ESC plays the rest fast and leaves slow play off. The second <@a> then runs
// without pauses, giving 34, 12, 34, 12.
TEST(SlowPlay, EscTurnsThePlayFastForGood) {
  Session s;
  add_macro(s.table(), "@a", "12;34;");
  s.type("slowmacro<enter><@a> <esc><@a>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.slow_macros, false);
  EXPECT_EQ(calc.stack[0], Complex(34, 0));
  EXPECT_EQ(calc.stack[1], Complex(12, 0));
  EXPECT_EQ(calc.stack[2], Complex(34, 0));
  EXPECT_EQ(calc.stack[3], Complex(12, 0));
}

TEST(SlowPlay, TheLastCharacterOfTheOutermostMacroIsNotPausedOn) {
  Session s;
  add_macro(s.table(), "@a", "5;");
  // One SPACE answers the pause on 5, and the final ';' plays without one, so 7 Enter is read as
  // an entry.
  s.type("slowmacro<enter><@a> 7<enter>");
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(5, 0));
}

// 1 ; { @ a (or f 2) are paused on; the closing brace, the last character
// of the outermost macro, is not. A called macro is then the outermost one.
TEST(SlowPlay, TheClosingBraceThatEndsTheOutermostMacroIsNotPausedOn) {
  struct Case {
    const char* body;
    const char* keys;
    std::vector<Complex> stack;
  };
  // First case: five pauses on 1 ; { @ a of f1. The closing brace then makes @a outermost, so only
  // its 2 pauses: six in all.
  const Case cases[] = {
      {"1;{@a}", "      7<enter>", {7, 2, 1}},               // @a holds 2; and pauses once
      {"1;{f2}", "     7<enter>", {7, 1}},                   // f2 has no macro
      {"1;{@a}{@a}", "            7<enter>", {7, 2, 2, 1}},  // 6 + 1 + 4 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Session s;
    add_macro(s.table(), "f1", c.body);
    add_macro(s.table(), "@a", "2;");
    s.type(std::string("slowmacro<enter><f1>") + c.keys);
    s.run();
    EXPECT_EQ(s.keys_left(), 0u);
    for (std::size_t i = 0; i < c.stack.size(); ++i) EXPECT_EQ(calc.stack[i], c.stack[i]) << "entry " << i;
    // The entry above the expected ones must be zero, so no extra value was pushed.
    EXPECT_EQ(calc.stack[c.stack.size()], Complex(0, 0));
  }
}

// fastmacro after slowmacro turns slow play off, so @a reaches 6 with no SPACE typed.
TEST(SlowPlay, FastmacroAndSlowmacroSetThePlay) {
  Session s;
  add_macro(s.table(), "@a", "5;6;");
  s.type("slowmacro<enter>fastmacro<enter><@a>");
  s.run();
  EXPECT_EQ(calc.slow_macros, false);
  EXPECT_EQ(calc.stack[0], Complex(6, 0));
}

}  // namespace
