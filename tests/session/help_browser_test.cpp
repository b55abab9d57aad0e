// The help browser through the real command loop: opening it, the menu with
// its bright letters, choosing topics, paging, ESC at the prompts and in the
// menu, and keys that must choose nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macros/key_names.h"
#include "session.h"

namespace {

const char* const kPrompt = "Hit any key for next screen (ESC to exit)..";

// A menu row as the user sees it; the pieces in brackets are bright.
const char* const kMenuRow24 = "[I]ntroduction | [E]xamples | [M]ath | [S]tack and memory | [C]ommands";
const char* const kMenuRow25 = "[D]isplay | m[A]cros | macro [K]eys | [<esc>] to leave help";

void expect_row(const Screen& screen, int row, std::string_view marked) {
  std::string text;
  std::vector<bool> bright;
  bool in_bright = false;
  for (char c : marked) {
    if (c == '[' || c == ']') {
      in_bright = c == '[';
      continue;
    }
    text += c;
    bright.push_back(in_bright);
  }
  EXPECT_EQ(screen.line(row), text) << "row " << row;
  for (int col = 1; col <= Screen::kColumns; ++col) {
    const bool want = col <= static_cast<int>(bright.size()) && bright[col - 1];
    EXPECT_EQ(screen.cell(col, row).bright, want) << "row " << row << " column " << col;
  }
}

void expect_menu(const Session& s) {
  expect_row(s.screen(), 24, kMenuRow24);
  expect_row(s.screen(), 25, kMenuRow25);
}

// Nothing else on the screen is bright: the attribute is cleared after each
// bright piece, so a page drawn after the menu is normal text.
void expect_nothing_bright_above_menu(const Session& s) {
  for (int row = 1; row <= 23; ++row)
    for (int col = 1; col <= Screen::kColumns; ++col)
      ASSERT_FALSE(s.screen().cell(col, row).bright) << "row " << row << " column " << col;
}

TEST(HelpBrowser, OpensOnTheIntroductionWithTheMenu) {
  for (const char* keys : {"h<enter>", "H<enter>", "?", "3?"}) {
    SCOPED_TRACE(keys);
    Session s;
    s.type(keys);
    EXPECT_FALSE(s.run());  // still waiting in the menu
    EXPECT_EQ(s.line(1), "HELP INTRODUCTION");
    expect_menu(s);
    expect_nothing_bright_above_menu(s);
  }
}

TEST(HelpBrowser, TopicLettersInEitherCaseShowTheTopicsFirstPage) {
  const std::pair<char, const char*> cases[] = {
      {'i', "HELP INTRODUCTION"},         {'e', "HELP EXAMPLES 1/1"},   {'m', "HELP MATH 1/2"},
      {'s', "HELP STACK AND MEMORY 1/1"}, {'c', "HELP COMMANDS 1/5"},   {'d', "HELP DISPLAY 1/1"},
      {'a', "HELP MACROS 1/4"},           {'k', "HELP MACRO KEYS 1/1"},
  };
  for (const auto& [letter, title] : cases) {
    for (char key : {letter, static_cast<char>(letter - 'a' + 'A')}) {
      SCOPED_TRACE(std::string(1, key));
      Session s;
      s.type("?").type(std::string(1, key));
      EXPECT_FALSE(s.run());
      EXPECT_EQ(s.line(1), title);
      expect_nothing_bright_above_menu(s);
    }
  }
}

// Paging through each topic: the prompt between pages, the menu under the
// last page at once.
TEST(HelpBrowser, PagesFollowInOrderAndTheMenuComesUnderTheLastPage) {
  const std::pair<char, std::vector<const char*>> topics[] = {
      {'e', {"HELP EXAMPLES 1/1"}},
      {'m', {"HELP MATH 1/2", "HELP MATH 2/2"}},
      {'c',
       {"HELP COMMANDS 1/5", "HELP COMMANDS 2/5", "HELP COMMANDS 3/5", "HELP COMMANDS 4/5",
        "HELP COMMANDS 5/5"}},
      {'a', {"HELP MACROS 1/4", "HELP MACROS 2/4", "HELP MACROS 3/4", "HELP MACROS 4/4"}},
  };
  for (const auto& [letter, titles] : topics) {
    for (std::size_t page = 0; page < titles.size(); ++page) {
      SCOPED_TRACE(titles[page]);
      Session s;
      // Any key but ESC turns the page.
      s.type("?").type(std::string(1, letter)).type(std::string(page, page % 2 ? 'x' : ' '));
      EXPECT_FALSE(s.run());
      EXPECT_EQ(s.line(1), titles[page]);
      if (page + 1 < titles.size()) {
        EXPECT_EQ(s.line(25), kPrompt);
      } else {
        expect_menu(s);
      }
    }
  }
}

TEST(HelpBrowser, EscAtAPagingPromptBringsBackTheIntroductionNotTheCalculator) {
  Session s;
  // Commands 1/5, a key for 2/5, ESC at the prompt of 2/5; then keys that are
  // no topic (5, Enter) must be ignored by the menu.
  s.type("?c <esc>5<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), "HELP INTRODUCTION");
  expect_menu(s);
  EXPECT_EQ(calc.stack[0], Complex(0, 0));
}

TEST(HelpBrowser, SecondEscLeavesTheBrowserAndTheCalculatorTakesKeysAgain) {
  for (const char* keys : {"?<esc>", "?c <esc><esc>", "?ek<esc>", "h<enter>xz<esc>"}) {
    SCOPED_TRACE(keys);
    Session s;
    s.type(keys).type("5<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(calc.stack[0], Complex(5, 0));
    EXPECT_NE(s.line(1), "HELP INTRODUCTION");
  }
}

TEST(HelpBrowser, StackAndMemoryPageShowsTheCurrentMemorySize) {
  Session s;
  s.type("50<enter>setmemorysize<enter>?s");
  EXPECT_FALSE(s.run());
  ASSERT_EQ(calc.memory_size(), 50);
  EXPECT_EQ(s.line(1), "HELP STACK AND MEMORY 1/1");
  int found = 0;
  for (int row = 2; row <= 23; ++row) {
    const std::string line = s.line(row);
    if (line.starts_with(">n ") || line.starts_with("<n ")) {
      ++found;
      EXPECT_TRUE(line.ends_with("(0<=n<50)")) << line;
    }
  }
  EXPECT_EQ(found, 2);
}

// The pages that point to the start-up options show the command to type on
// a line of its own, under the title of the topic's first page.
TEST(HelpBrowser, StartUpOptionsLineIsShownAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"?s", "      pelmora ?"},
      {"?a", "  pelmora ?"},
  };
  for (const auto& [keys, wanted] : cases) {
    SCOPED_TRACE(keys);
    Session s;
    s.type(keys);
    EXPECT_FALSE(s.run());
    int found = 0;
    for (int row = 2; row <= 23; ++row) found += s.line(row) == wanted;
    EXPECT_EQ(found, 1) << s.text();
  }
}

TEST(HelpBrowser, MacroKeysPageListsEveryNamedKeyInCodeOrder) {
  Session s;
  s.type("?k");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), "HELP MACRO KEYS 1/1");
  EXPECT_EQ(s.line(3), "The following are all of the macro keys which may be used.");
  std::vector<std::string> expected;
  for (int code = 0; code < 256; ++code) {
    std::string name = KeyCodeToName(static_cast<KeyCode>(code));
    if (!name.empty()) expected.push_back(name);
  }
  ASSERT_EQ(expected.size(), 121u);
  std::vector<std::string> shown;
  for (int row = 5; row <= 23; ++row) {
    for (int cell = 0; cell < 7; ++cell) {
      std::string name;
      for (int col = 1 + 10 * cell; col <= 10 * (cell + 1); ++col) name += s.screen().cell(col, row).ch;
      name.erase(name.find_last_not_of(' ') + 1);
      if (!name.empty()) shown.push_back(name);
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(s.line(5).substr(0, 12), "@q        @w");
}

// An extended key is 0 and then a code, and codes can equal the letters of
// topics: none of these may choose one.
TEST(HelpBrowser, ExtendedKeysChooseNoTopic) {
  for (const char* key : {"<left>", "<right>", "<delete>", "<f9>", "<f10>", "<0x45>", "<0x41>"}) {
    SCOPED_TRACE(key);
    Session s;
    s.type("?").type(key);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.line(1), "HELP INTRODUCTION");
    expect_menu(s);
  }
}

TEST(HelpBrowser, AfterAnExtendedKeyTheMenuStillTakesLetters) {
  Session s;
  s.type("?<left>d");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), "HELP DISPLAY 1/1");
}

// An extended key at a paging prompt turns the page like any key; its code
// byte must not be taken as the next key (the left arrow's code is that of K).
TEST(HelpBrowser, ExtendedKeyAtAPagingPromptTurnsOnePage) {
  Session s;
  s.type("?c<left>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), "HELP COMMANDS 2/5");

  Session t;
  t.type("?m<left>");
  EXPECT_FALSE(t.run());
  EXPECT_EQ(t.line(1), "HELP MATH 2/2");
  expect_menu(t);
}

}  // namespace
