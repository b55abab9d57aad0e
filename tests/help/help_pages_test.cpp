// The help pages as data: their size on the 80x25 screen, their titles, the
// lines users rely on word for word, and the two pages built from live values.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "help/help_pages.h"
#include "macros/key_names.h"

namespace {

// Every page of every topic, the stack page also at the widest memory size.
std::vector<std::pair<std::string, std::vector<HelpPage>>> all_topics() {
  std::vector<std::pair<std::string, std::vector<HelpPage>>> topics;
  // Each topic is labelled by its one-character menu letter so a failure names it; the extra stack
  // page is checked at 4095 because its store and recall lines end in the memory size, and four
  // digits give the longest lines.
  for (char letter : kHelpTopicLetters) topics.emplace_back(std::string(1, letter), help_topic_pages(letter));
  topics.emplace_back("S at 4095 registers", std::vector<HelpPage>{stack_memory_page(4095)});
  return topics;
}

TEST(HelpPages, EveryPageFitsTheScreenAndLeavesRoomForPromptOrMenu) {
  // Structured bindings take the label and the pages; the label only goes into failure messages.
  for (const auto& [topic, pages] : all_topics()) {
    ASSERT_FALSE(pages.empty()) << topic;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const HelpPage& page = pages[p];
      // For example, MATH has two pages, so p = 1 is its last page and may hold at most 23 lines,
      // while p = 0 may hold 24.
      const bool last = p + 1 == pages.size();
      // Row 25 holds the paging prompt; under a topic's last page the menu
      // takes rows 24 and 25 and would hide a 24th line.
      EXPECT_LE(page.size(), last ? 23u : 24u) << page.front();
      for (const std::string& line : page) {
        EXPECT_LE(line.size(), 80u) << page.front() << ": " << line;
        // Accepts only codes 32 through 126, so tabs, newlines and any byte of 128 or more fail
        // whether char is signed (negative, below 32) or unsigned (127 or more).
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 32 && c < 127; }))
            << page.front() << ": " << line;
      }
    }
  }
}

// A title is the first line of a page; the "n/m" suffix pins the page count too, so adding a page
// to a topic changes every title of that topic.
TEST(HelpPages, TopicsHaveTheirTitlesInOrder) {
  const std::vector<std::pair<char, std::vector<std::string>>> cases = {
      {'I', {"HELP INTRODUCTION"}},
      {'E', {"HELP EXAMPLES 1/1"}},
      {'M', {"HELP MATH 1/2", "HELP MATH 2/2"}},
      {'S', {"HELP STACK AND MEMORY 1/1"}},
      {'C',
       {"HELP COMMANDS 1/5", "HELP COMMANDS 2/5", "HELP COMMANDS 3/5", "HELP COMMANDS 4/5",
        "HELP COMMANDS 5/5"}},
      {'D', {"HELP DISPLAY 1/1"}},
      {'A', {"HELP MACROS 1/4", "HELP MACROS 2/4", "HELP MACROS 3/4", "HELP MACROS 4/4"}},
      {'K', {"HELP MACRO KEYS 1/1"}},
  };
  for (const auto& [letter, titles] : cases) {
    std::vector<std::string> got;
    for (const HelpPage& page : help_topic_pages(letter)) got.push_back(page.front());
    EXPECT_EQ(got, titles) << letter;
  }
}

// Tries all 256 char values, so lower-case letters and every other code must give an empty vector.
TEST(HelpPages, OnlyUpperCaseMenuLettersHaveTopics) {
  for (int c = 0; c < 256; ++c) {
    // Code 0 is kept out of the topic letters whatever find reports for it.
    const bool letter = kHelpTopicLetters.find(static_cast<char>(c)) != std::string_view::npos && c != 0;
    EXPECT_EQ(help_topic_pages(static_cast<char>(c)).empty(), !letter) << c;
  }
}

// The page is a zero-based index into the topic's pages, and the line is compared whole.
struct QuotedLine {
  char topic;
  std::size_t page;
  const char* line;
};

TEST(HelpPages, QuotedLinesAppearWordForWord) {
  const QuotedLine cases[] = {
      {'E', 0, "EXAMPLE calculation"},
      {'E', 0, "where (4 at 2.3 degrees)       means    4 * exp(i2.3pi/180)"},
      {'E', 0, "and   (4000 at -0.3 radians)   means    4000 * exp(-i0.3)"},
      {'E', 0, "you can type in the following:"},
      {'E', 0, "     39<enter>                 <---   real number"},
      {'E', 0, "     1.2,-1.4*                 <---   ,  means cartesian complex"},
      {'E', 0, "     4d2.3*                    <---   d  means polar complex (in degrees)"},
      {'E', 0, "     pi<enter>                        if 2.3 was radians the entry would"},
      {'E', 0, "     3/                               be 4r2.3 rather than 4d2.3"},
      {'E', 0, "     sin<enter>"},
      {'E', 0, "     +"},
      {'E', 0, "     1000,4.9e3<enter>"},
      {'E', 0, "     4000r-0.3_/               <----  Note underscore \"_\" is"},
      {'E', 0, "     2,-4<enter>                      subtraction operator"},
      {'E', 0, "     exp<enter>"},
      {'E', 0, "     *"},
      {'M', 0, "(In the following x,y are the bottom and next to the bottom of the stack)"},
      {'S', 0, "      pelmora.exe ?"},
      {'C', 0, "     COMMAND                         DESCRIPTION"},
      {'C', 0, "==================  ======================================================"},
      {'A', 0, "  pelmora.exe ?"},
      {'A', 0, "  recordmacro"},
      {'A', 0, "Macros may be nested, but not in a circular way."},
      {'A', 1, "f1  {@n}{@d}{@f} <0; <1; / <2; *"},
      {'A', 1, "@n  39; 1.2,-1.4* 4d2.3* pi; 3/ sin; + >0; clearstack;"},
      {'A', 1, "@d  1000,4900; 4000r-.3 _ >1; clearstack;"},
      {'A', 1, "@f  2,-4; exp; >2; clearstack;"},
      {'A', 1, "then press the key <f1> to complete the calculation."},
      {'A', 1, "MACRO RELATED COMMANDS"},
      {'A', 2, "The semicolon ';' is the <enter> key in a macro"},
      {'A', 2, "@f1 2;3*"},
      {'A', 2, " f2 3;4*"},
      {'A', 3, "         @k $Boltzman's constant$1.38066e-23"},
      {'A', 3, "         @t $ Kelvin per eV ${@k};{@q}/"},
      {'A', 3, "         @c $Speed of light$2.99792e8"},
      {'A', 3, "         @h $Planck's constant (hbar)$1.05458e-34"},
      {'A', 3, "         @q $Electronic charge$1.60218e-19"},
      {'K', 0, "The following are all of the macro keys which may be used."},
  };
  // std::find compares each std::string with the C string for equality, so leading spaces count
  // and a trailing blank on the page makes the quote fail.
  for (const QuotedLine& c : cases) {
    const std::vector<HelpPage> pages = help_topic_pages(c.topic);
    // Stops this case before indexing when a topic has fewer pages than the quote names.
    ASSERT_LT(c.page, pages.size()) << c.topic;
    const HelpPage& page = pages[c.page];
    EXPECT_NE(std::find(page.begin(), page.end(), c.line), page.end())
        << page.front() << " lacks: " << c.line;
  }
}

// The macros of the macro example compute the calculation of the Examples
// page, so both pages must show the same one.
TEST(HelpPages, MacroExampleShowsTheSameCalculationAsTheExamplesPage) {
  // Relies on topic E having at least one page and topic A at least two, which the titles test
  // fixes.
  const HelpPage examples = help_topic_pages('E')[0];
  const HelpPage macros = help_topic_pages('A')[1];
  // Each shared expression line must appear verbatim on both pages, so changing it in one place
  // only fails here.
  for (const std::string& line : example_expression_lines()) {
    EXPECT_NE(std::find(examples.begin(), examples.end(), line), examples.end()) << line;
    EXPECT_NE(std::find(macros.begin(), macros.end(), line), macros.end()) << line;
  }
}

TEST(HelpPages, MacroPagesSayBlankLinesMustSeparateMacros) {
  const HelpPage page = help_topic_pages('A')[1];
  // Matches the phrase anywhere in any line of the second macro page, not as a whole line.
  EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                          [](const std::string& l) { return l.find("MUST be") != std::string::npos; }));
}

TEST(HelpPages, StoreAndRecallShowTheMemorySizeGiven) {
  // The sizes cover the smallest, two middle ones and 4095; for 50 both lines must end in
  // "(0<=n<50)".
  for (int size : {1, 50, 100, 4095}) {
    const HelpPage page = stack_memory_page(size);
    const std::string range = "(0<=n<" + std::to_string(size) + ")";
    int found = 0;
    for (const std::string& line : page) {
      // rfind with position 0 only matches at the start, so this is a prefix test for the store
      // and recall lines; exactly two must be found.
      if (line.rfind(">n ", 0) == 0 || line.rfind("<n ", 0) == 0) {
        ++found;
        EXPECT_TRUE(line.ends_with(range)) << line;
      }
    }
    EXPECT_EQ(found, 2) << size;
  }
}

// The command words as the interpreter knows them, the one-character ones
// included.
const std::set<std::string> kVocabulary = {
    "*",
    "+",
    "/",
    "?",
    "_",
    "abs",
    "acos",
    "amort",
    "arg",
    "argd",
    "argp",
    "asin",
    "atan",
    "clearall",
    "clearmemory",
    "clearstack",
    "comp",
    "conj",
    "cos",
    "cosh",
    "cs",
    "d",
    "db",
    "deltatoy",
    "down",
    "dr",
    "dtoa",
    "exp",
    "fastmacro",
    "fix",
    "gen",
    "getmemorysize",
    "getprecision",
    "getstackdisplaysize",
    "getstacksize",
    "h",
    "i",
    "im",
    "inv",
    "j",
    "ln",
    "loadmacros",
    "log",
    "memb",
    "memc",
    "memh",
    "memp",
    "p",
    "pi",
    "pow",
    "ptos",
    "q",
    "r",
    "rd",
    "re",
    "real",
    "recordmacro",
    "rtoa",
    "savemacros",
    "sci",
    "setmemorysize",
    "setprecision",
    "setstackdisplaysize",
    "setstacksize",
    "showmacros",
    "sin",
    "sinh",
    "slowmacro",
    "sqr",
    "sqrt",
    "stos",
    "swap",
    "tan",
    "tanh",
    "up",
    "xy",
    "ytodelta",
    "||",
};

// The entry lines of the Commands pages: below the header on page 1, below
// the title on the others.
std::vector<std::string> command_entry_lines() {
  std::vector<std::string> lines;
  const std::vector<HelpPage> pages = help_topic_pages('C');
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const HelpPage& page = pages[p];
    // On pages after the first, only the title at index 0 is skipped.
    auto first = page.begin() + 1;
    // The first page has a column header and a rule of '=' signs; entries begin on the line after
    // the rule.
    if (p == 0)
      first =
          std::find_if(page.begin(), page.end(), [](const std::string& l) { return l.starts_with("==="); }) +
          1;
    // Blank lines are dropped here, so the tests below see only entry lines and their continuation
    // lines.
    for (auto it = first; it != page.end(); ++it)
      if (!it->empty()) lines.push_back(*it);
  }
  return lines;
}

TEST(HelpPages, CommandPagesListTheWholeVocabularyAlphabetically) {
  std::vector<std::string> names;
  // A line starting with a blank continues the description above it; otherwise the command name
  // runs up to the first blank.
  for (const std::string& line : command_entry_lines())
    if (line[0] != ' ') names.push_back(line.substr(0, line.find(' ')));
  // Order is plain byte order of std::string, the same as std::set uses: '*' (42) through '_' (95)
  // come before lower-case words and "||" ('|' is 124) comes last.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "not in alphabetical order";
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), kVocabulary);
  // Set equality ignores repeats, so the count comparison is what catches a name listed twice.
  EXPECT_EQ(names.size(), kVocabulary.size()) << "a command is listed twice";
}

// Column 21 is index 20: index 19 must be blank and index 20 must not be.
TEST(HelpPages, CommandDescriptionsAndTheirSecondLinesStartInColumn21) {
  for (const std::string& line : command_entry_lines()) {
    ASSERT_GT(line.size(), 20u) << line;
    EXPECT_EQ(line[19], ' ') << line;
    EXPECT_NE(line[20], ' ') << line;
    if (line[0] == ' ') {
      // A continuation line is blank through index 19 and starts its text at index 20.
      EXPECT_EQ(line.find_first_not_of(' '), 20u) << line;
    }
  }
}

TEST(HelpPages, MacroKeysPageListsEveryNamedKeyInCodeOrderSevenToALine) {
  const HelpPage page = macro_keys_page();
  ASSERT_GE(page.size(), 5u);
  EXPECT_EQ(page[1], "");
  EXPECT_EQ(page[3], "");
  std::vector<std::string> names;
  for (std::size_t i = 4; i < page.size(); ++i) {
    const std::string& line = page[i];
    const bool last = i + 1 == page.size();
    // Each name sits in a 10-column cell padded with blanks, so every line is a whole number of
    // cells.
    ASSERT_EQ(line.size() % 10, 0u) << "cells are 10 columns: " << line;
    if (!last) {
      // Seven cells give 70 columns; with 121 names that is 17 full lines and a last line of 2
      // cells, 20 columns wide.
      EXPECT_EQ(line.size(), 70u) << line;
    }
    for (std::size_t at = 0; at < line.size(); at += 10) {
      const std::string cell = line.substr(at, 10);
      const std::string name = cell.substr(0, cell.find(' '));
      // After the name the rest of the cell must be blank, so two names can never share a cell.
      EXPECT_EQ(cell.find_first_not_of(' ', name.size()), std::string::npos) << "one name per cell: " << cell;
      names.push_back(name);
    }
  }
  ASSERT_EQ(names.size(), 121u);
  EXPECT_EQ(names.front(), "@q");      // 0x10, the lowest named code
  EXPECT_EQ(names.back(), "@delete");  // 0xA3, the highest
  for (std::size_t i = 1; i < names.size(); ++i)
    EXPECT_LT(KeyNameToCode(names[i - 1]), KeyNameToCode(names[i])) << names[i - 1] << " " << names[i];
  // A name that maps to code 0 is not a known key name.
  for (const std::string& name : names) EXPECT_NE(KeyNameToCode(name), 0) << name;
}

TEST(HelpPages, HelpEntryPadsTheNameAndKeepsABlankAfterALongOne) {
  // The name is padded to the width: "xy" at width 6 gets 4 blanks before "swap".
  EXPECT_EQ(help_entry("xy", 6, "swap"), "xy    swap");
  // A name that already fills the width still gets one blank; an empty name gives width blanks
  // alone.
  EXPECT_EQ(help_entry("abcdef", 6, "d"), "abcdef d");
  EXPECT_EQ(help_entry("", 3, "d"), "   d");
}

// The words beyond the classic set are told after the page's last classic
// line, so every line it had stays on its row.
TEST(HelpPages, TheDisplayPageTellsTheExtraWordsAfterItsClassicLines) {
  // The classic "q " line is the eleventh line of the page, index 10 counting the title.
  const HelpPage page = help_topic_pages('D').front();
  const auto quit = std::find_if(page.begin(), page.end(),
                                 [](const std::string& line) { return line.rfind("q ", 0) == 0; });
  ASSERT_NE(quit, page.end());
  EXPECT_EQ(quit - page.begin(), 10);
  std::vector<std::string> words;
  // Only the words after the quit line are collected, in page order, so any new word must go below
  // it and after "copy".
  for (auto line = quit + 1; line != page.end(); ++line)
    if (!line->empty()) words.push_back(line->substr(0, line->find(' ')));
  EXPECT_EQ(words, (std::vector<std::string>{"eng", "phasor", "copy"}));
}

}  // namespace
