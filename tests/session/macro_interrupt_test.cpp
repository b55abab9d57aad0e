// ESC typed while a macro plays fast stops the play, in whichever pass of the
// command loop it arrives; every other key typed ahead is discarded and the
// play goes on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command_loop.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macro_source.h"
#include "macros/playback.h"
#include "session.h"

namespace {

using Macros = std::vector<std::pair<std::string, std::string>>;

struct LongPlay {
  const char* what;
  Macros macros;  // the first is started by its key
  double full;    // x once the whole play has run; each round adds 1
};

// Each "1+" is one line that adds 1 to x, so x tells how far the play got.
const LongPlay kLongPlays[] = {
    {"tail calls inside calls", {{"f1", "{@a}{@a}{@a}"}, {"@a", "1+{@b}"}, {"@b", "1+"}}, 6},
    {"a chain of tail calls", {{"f1", "1+{@a}"}, {"@a", "1+{@b}"}, {"@b", "1+{@c}"}, {"@c", "1+"}}, 4},
    {"one long body", {{"f1", "1+1+1+1+1+1+1+1+"}}, 8},
};

std::string later(std::size_t passes) {
  std::string marks;
  for (std::size_t i = 0; i < passes; ++i) marks += "<later>";
  return marks;
}

void add_all(Session& s, const Macros& macros) {
  for (const auto& [key, source] : macros) ASSERT_GE(add_macro(s.table(), key, source), 0);
}

// Questions whether a key waits, one per pass, while the play runs: all but
// the pass that reads the macro key and the pass after the play.
std::size_t passes_of_play(const LongPlay& play) {
  Session s;
  add_all(s, play.macros);
  s.type("<" + play.macros[0].first + ">");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.stack[0], Complex(play.full, 0));
  return s.key_questions() - 2;
}

// Plays with key typed ahead so that it arrives in the given pass after the
// macro key, then types 7 Enter; gives x as the play left it.
double x_after_play(const LongPlay& play, std::size_t pass, const std::string& key) {
  Session s;
  add_all(s, play.macros);
  s.type("<" + play.macros[0].first + "><ahead>" + later(pass) + key + "</ahead>7<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_TRUE(s.table().call_stack.empty());
  EXPECT_EQ(calc.stack[0], Complex(7, 0)) << "the keys after the play reach the entry line";
  return calc.stack[1].real();
}

class EscDuringPlay : public ::testing::TestWithParam<LongPlay> {};

TEST_P(EscDuringPlay, StopsThePlayInEveryPass) {
  const LongPlay& play = GetParam();
  const std::size_t passes = passes_of_play(play);
  ASSERT_GT(passes, 0u);
  double reached = 0;
  for (std::size_t pass = 0; pass < passes; ++pass) {
    const double x = x_after_play(play, pass, "<esc>");
    EXPECT_LT(x, play.full) << play.what << ": ESC in pass " << pass << " of " << passes
                            << " did not stop the play";
    EXPECT_GE(x, reached) << play.what << ": pass " << pass;
    reached = x;
  }
  // In the pass after the play there is nothing left to stop.
  EXPECT_EQ(x_after_play(play, passes, "<esc>"), play.full);
}

TEST_P(EscDuringPlay, OtherKeysTypedAheadAreDiscardedInEveryPass) {
  const LongPlay& play = GetParam();
  const std::size_t passes = passes_of_play(play);
  for (std::size_t pass = 0; pass <= passes; ++pass)
    EXPECT_EQ(x_after_play(play, pass, "x"), play.full) << play.what << ": x in pass " << pass;
}

INSTANTIATE_TEST_SUITE_P(Plays, EscDuringPlay, ::testing::ValuesIn(kLongPlays),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

bool shows(const Session& s, const std::string& text) { return s.text().find(text) != std::string::npos; }

// A cycle of tail calls is refused at the call that would start a macro
// again; an ESC in any pass before that stops the play without the refusal.
TEST(EscDuringPlay, StopsACycleOfTailCallsBeforeItsRefusal) {
  for (const Macros& cycle : {Macros{{"@a", "{@b}"}, {"@b", "{@a}"}},
                              Macros{{"@a", "1;{@b}"}, {"@b", "2;{@a}"}}, Macros{{"f1", "1+{f1}"}}}) {
    const std::string start = "<" + cycle[0].first + ">";
    Session whole;
    add_all(whole, cycle);
    whole.type(start);
    EXPECT_FALSE(whole.run());  // the keys run out at the refusal's wait
    ASSERT_TRUE(shows(whole, "Attempt to use circular definition on key \"" + cycle[0].first + "\""))
        << whole.text();
    const std::size_t passes = whole.key_questions() - 1;

    for (std::size_t pass = 0; pass < passes; ++pass) {
      Session s;
      add_all(s, cycle);
      s.type(start + "<ahead>" + later(pass) + "<esc></ahead>");
      EXPECT_FALSE(s.run());
      EXPECT_FALSE(shows(s, "Attempt to use circular")) << cycle[0].first << " pass " << pass;
      EXPECT_FALSE(MacroRunning(s.table()));
      EXPECT_TRUE(s.table().call_stack.empty());
    }
  }
}

// A person who presses ESC once the loop has asked often enough whether keys
// are waiting, that is after that many passes of a fast play.
class LateEscape : public ScriptKeyboard {
 public:
  LateEscape(std::string keys, long passes) : ScriptKeyboard(keys), passes_(passes) {}
  bool key_waiting() override {
    if (++asked_ == passes_) add_front_escape_ = true;
    if (add_front_escape_) return true;
    return ScriptKeyboard::key_waiting();
  }
  int read_byte() override {
    if (add_front_escape_) {
      add_front_escape_ = false;
      return 27;
    }
    return ScriptKeyboard::read_byte();
  }
  long asked() const { return asked_; }

 private:
  long passes_;
  long asked_ = 0;
  bool add_front_escape_ = false;
};

// Sixteen macros, each calling the next twice: 65,536 plays of the last one,
// far more passes than the ESC waits for.
TEST(MacroInterrupt, EscStopsAPlayOfManyCallsFarIntoIt) {
  reset_calc_state();
  allocate_arrays(10, 100);
  auto kb = std::make_unique<LateEscape>(std::string("\0\x3b"
                                                     "5\r",
                                                     4),
                                         5000);
  LateEscape* keys = kb.get();
  use_keyboard(std::move(kb));
  MacroTable table;
  const std::string levels = "abcdefghijklmnop";
  ASSERT_EQ(add_macro(table, "f1", "{@a}{@a}"), 0);
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    const std::string next = std::string("{@") + levels[i + 1] + "}";
    ASSERT_GE(add_macro(table, std::string("@") + levels[i], next + next), 0);
  }
  ASSERT_GE(add_macro(table, std::string("@") + levels.back(), "1+"), 0);

  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_GE(keys->asked(), 5000);
  EXPECT_FALSE(MacroRunning(table));
  // The play added 1 to x on every round; after the ESC the keyboard is read.
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_GT(calc.stack[1].real(), 100);
  EXPECT_LT(calc.stack[1].real(), 65536);
}

TEST(MacroInterrupt, OtherTypedAheadKeysDoNotStopThePlay) {
  reset_calc_state();
  allocate_arrays(10, 100);
  auto kb = std::make_unique<ScriptKeyboard>();
  kb->add(std::string("\0\x3b", 2));
  kb->add("xyz", true);
  ScriptKeyboard* keys = kb.get();
  use_keyboard(std::move(kb));
  MacroTable table;
  ASSERT_EQ(add_macro(table, "f1", "1;2;3;"), 0);
  try {
    command_loop(table);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(keys->remaining(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(3, 0));
  EXPECT_EQ(calc.stack[2], Complex(1, 0));
}

}  // namespace
