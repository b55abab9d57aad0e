// A guarded command refused while a macro plays: the message screen comes up,
// the key that ends it is a keystroke (never the macro's next character), and
// the play goes on with the stack as it was before the refused step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "session.h"

namespace {

const char* const kSpeeds[] = {"fast", "slow"};

void expect_message_screen(const Session& s) {
  EXPECT_EQ(s.line(11), "      ATTEMPT TO DEVIDE BY ZERO or some such thing");
  EXPECT_EQ(s.line(14), "        OPERATION IGNORED");
  EXPECT_EQ(s.line(17), "                   hit any key to continue...");
  for (int row : {1, 2, 10, 12, 13, 15, 16, 18, 25}) EXPECT_EQ(s.line(row), "") << "row " << row;
}

void expect_stack(const std::vector<Complex>& want) {
  for (std::size_t i = 0; i < calc.stack.size(); ++i)
    EXPECT_EQ(calc.stack[i], i < want.size() ? want[i] : Complex{}) << "entry " << i;
}

// The body pushes 3 and 0, is refused at '/', then pushes 4. In slow play
// every character but the last is paused on; SPACE goes on.
struct Play {
  std::string before;  // keys that start the play and reach the refusal
  std::string after;   // keys after the one that ends the message
};

Play play_at(const std::string& speed) {
  if (speed == "fast") return {"<@a>", ""};
  return {"slowmacro<enter><@a>" + std::string(5, ' '), " "};  // pauses: 3 ; 0 ; / | 4
}

const char* const kRefusedBody = "3;0;/4;";

class RefusalInMacro : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusalInMacro, ShowsTheMessageAndWaitsForAKeystroke) {
  Session s;
  add_macro(s.table(), "@a", kRefusedBody);
  s.type(play_at(GetParam()).before);
  EXPECT_FALSE(s.run());  // the keys ran out at the message's wait
  expect_message_screen(s);
  expect_stack({0, 3});
  // The play is held where it was: the rest of the body is still to come.
  EXPECT_EQ(s.table().current, 0);
}

TEST_P(RefusalInMacro, TheKeyEndingTheMessageIsUsedUpAndThePlayGoesOn) {
  // ESC ends the message like any key; it neither stops the play nor reaches
  // the entry line. An extended key is taken whole.
  for (const char* answer : {"k", "<esc>", "<f5>", " "}) {
    SCOPED_TRACE(answer);
    Session t;
    add_macro(t.table(), "@a", kRefusedBody);
    const Play p = play_at(GetParam());
    // The Enter after the play duplicates x only if the answer left nothing
    // on the entry line.
    t.type(p.before + answer + p.after + "<enter>");
    t.run();
    EXPECT_EQ(t.keys_left(), 0u);
    expect_stack({4, 4, 0, 3});
    EXPECT_TRUE(t.table().call_stack.empty());
  }
}

TEST_P(RefusalInMacro, EveryRefusalInOneBodyWaitsForItsOwnKeystroke) {
  Session t;
  add_macro(t.table(), "@a", "1;0;/inv;ln;2;");
  // slow: 1 ; 0 ; / | i n v ; | l n ; | 2  — then the last ';' without a pause
  const std::string keys = GetParam() == std::string("fast")
                               ? "<@a>abc"
                               : "slowmacro<enter><@a>" + std::string(5, ' ') + "a" + std::string(4, ' ') +
                                     "b" + std::string(3, ' ') + "c" + " ";
  t.type(keys);
  t.run();
  EXPECT_EQ(t.keys_left(), 0u);
  expect_stack({2, 0, 1});
}

INSTANTIATE_TEST_SUITE_P(Speeds, RefusalInMacro, ::testing::ValuesIn(kSpeeds));

// After the message the loop draws the calculator screen again: the same
// screen as if the refused command had never been entered.
struct SameScreen {
  const char* what;
  const char* macro;  // body on @a, held by both runs so both show the macro-file line
  const char* keys;   // with a refused command
  const char* plain;  // the same without it
};

TEST(RefusalScreen, TheNextScreenIsAsIfTheCommandHadNotBeenEntered) {
  const SameScreen cases[] = {
      {"typed", "9;", "3<enter>0<enter>/k", "3<enter>0<enter>"},
      {"typed word", "9;", "3<enter>0<enter>inv<enter>k", "3<enter>0<enter>"},
      {"number and operator", "9;", "3<enter>0/k", "3<enter>0<enter>"},
      {"ending a fast play", "3;0;/", "<@a>k", "3<enter>0<enter>"},
      {"inside a fast play", "3;0;/4;", "<@a>k", "3<enter>0<enter>4<enter>"},
      {"a refused call then more typing", "0;ln;", "<@a>k5<enter>", "0<enter>5<enter>"},
  };
  for (const SameScreen& c : cases) {
    SCOPED_TRACE(c.what);
    Session plain;
    add_macro(plain.table(), "@a", c.macro);
    plain.type(c.plain);
    plain.run();
    const std::string want = plain.text();
    const int plain_row = plain.screen().row();
    const int plain_column = plain.screen().column();
    const std::vector<Complex> want_stack = calc.stack;

    Session s;
    add_macro(s.table(), "@a", c.macro);
    s.type(c.keys);
    s.run();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(calc.stack, want_stack);
    EXPECT_EQ(s.text(), want);
    EXPECT_EQ(s.screen().row(), plain_row);
    EXPECT_EQ(s.screen().column(), plain_column);
  }
}

}  // namespace
