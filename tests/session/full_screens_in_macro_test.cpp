// The amortization screen and the help browser opened by a playing macro:
// they read their keys from the keyboard, never from the macro, and once they
// are left the rest of the body goes on feeding the entry line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "session.h"

namespace {

void expect_stack(const std::vector<Complex>& want) {
  for (std::size_t i = 0; i < calc.stack.size(); ++i)
    EXPECT_EQ(calc.stack[i], i < want.size() ? want[i] : Complex{}) << "entry " << i;
}

// A label of the loan screen padded to its value column, then the value.
std::string figure(const std::string& label, const std::string& value) {
  return label + std::string(25 - label.size(), ' ') + value;
}

std::string slow(int pauses) {
  return "slowmacro<enter><@a>" + std::string(static_cast<std::size_t>(pauses), ' ');
}

struct ScreenCase {
  const char* what;
  const char* body;    // on @a
  std::string opened;  // keys that play @a up to the opened screen
  std::string inside;  // keys for the screen, the last one leaving it
  std::string after;   // keys for the rest of the play (slow-play pauses)
  int row;             // a row of the opened screen and what it shows
  std::string shown;
  std::vector<Complex> stack;  // at the end
};

// The body's characters after the command would be read by a screen that took
// them from the macro: ';' and digits, none of which leaves either screen.
const ScreenCase kScreens[] = {
    {"amort, fast", "1;amort;2;", "<@a>", "q", "", 1, figure("Loan amount ", "  100,000.00"), {2, 1}},
    {"amort with a number, fast",
     "1;amort;2;",
     "<@a>",
     "L5000<enter>q",
     "",
     1,
     figure("Loan amount ", "    5,000.00"),
     {2, 1}},
    {"amort, slow", "1;amort;2;", slow(8), "q", " ", 1, figure("Loan amount ", "  100,000.00"), {2, 1}},
    {"help by h, fast", "1;h;2;", "<@a>", "<esc>", "", 1, "HELP INTRODUCTION", {2, 1}},
    {"help by ?, fast", "1;3?2;", "<@a>", "<esc>", "", 1, "HELP INTRODUCTION", {2, 3, 1}},
    {"a help topic, fast", "1;?2;", "<@a>", "s<esc>", "", 1, "HELP STACK AND MEMORY 1/1", {2, 1}},
    {"help, slow", "1;?2;", slow(3), "<esc>", " ", 1, "HELP INTRODUCTION", {2, 1}},
};

class FullScreenInMacro : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FullScreenInMacro, WaitsForTheKeyboardWithTheMacroHeld) {
  const ScreenCase& c = GetParam();
  Session s;
  add_macro(s.table(), "@a", c.body);
  // Every key but the one that leaves the screen.
  s.type(c.opened + c.inside.substr(0, c.inside.size() - (c.inside.back() == '>' ? 5 : 1)));
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(c.row), c.shown) << s.text();
  EXPECT_EQ(s.table().current, 0) << "the macro is still playing";
  EXPECT_EQ(calc.stack[0], c.stack[1]) << "nothing after the command has run yet";
}

TEST_P(FullScreenInMacro, TheBodyGoesOnAfterTheScreenIsLeft) {
  const ScreenCase& c = GetParam();
  Session s;
  add_macro(s.table(), "@a", c.body);
  s.type(c.opened + c.inside + c.after);
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_TRUE(s.table().call_stack.empty());
  expect_stack(c.stack);
  // The calculator screen is back, with x on its last stack row.
  EXPECT_EQ(s.line(2).rfind("h or ? for help", 0), 0u) << s.text();
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenInMacro, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FullScreenInMacro, AMacroEndingOnTheCommandLeavesTheKeyboardInCharge) {
  for (const char* body : {"amort;", "h;", "?"}) {
    SCOPED_TRACE(body);
    Session s;
    add_macro(s.table(), "@a", body);
    s.type(std::string("<@a>") + (body[0] == 'a' ? "q" : "<esc>") + "7<enter>");
    s.run();
    EXPECT_EQ(s.keys_left(), 0u);
    expect_stack({7});
  }
}

}  // namespace
