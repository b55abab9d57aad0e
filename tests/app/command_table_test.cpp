// The command table is the calculator's one vocabulary, and the manual's
// COMMANDS section lists it: every word under its group with its one line.

#include "app/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_pages.h"

namespace {

std::vector<std::string> manual_lines() {
  std::ifstream in(std::string(PELMORA_BINARY_DIR) + "/pelmora.1");  // made from doc/pelmora.1.in
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text as it reads once formatted: roff's minus and backslash escapes
// become the characters they stand for.
std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == 'e')) {
      out += text[i + 1] == '-' ? '-' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// One entry of the manual or of the table: "up", or a prefix form with its
// argument, "<< name".
struct Listed {
  std::string group;
  std::string description;
};
using Listing = std::map<std::string, Listed>;

std::string tag_of(std::string_view word, std::string_view argument) {
  std::string tag(word);
  if (!argument.empty()) tag += " " + std::string(argument);
  return tag;
}

// The COMMANDS section: ".SS Group" headings, under each ".TP", a line ".B word"
// or ".BI prefix argument", and the description on the line after it.
Listing manual_commands(std::vector<std::string>& problems) {
  const std::vector<std::string> lines = manual_lines();
  Listing listing;
  std::string group;
  bool in_section = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind(".SH ", 0) == 0) {
      in_section = line == ".SH COMMANDS";
      continue;
    }
    if (!in_section) continue;
    if (line.rfind(".SS ", 0) == 0) group = line.substr(4);
    if (line != ".TP") continue;
    if (i + 2 >= lines.size()) {
      problems.push_back("an entry at the end of the page has no description");
      break;
    }
    std::istringstream tag_line(lines[i + 1]);
    std::string macro, word, argument, extra;
    tag_line >> macro >> word >> argument >> extra;
    const bool plain = macro == ".B" && argument.empty();
    const bool with_argument = macro == ".BI" && !argument.empty() && extra.empty();
    if (!plain && !with_argument) {
      problems.push_back("an entry tag that is neither .B word nor .BI prefix argument: " + lines[i + 1]);
      continue;
    }
    const std::string tag = tag_of(unescaped(word), argument);
    if (!listing.emplace(tag, Listed{group, unescaped(lines[i + 2])}).second)
      problems.push_back("listed twice: " + tag);
  }
  return listing;
}

Listing table_commands() {
  Listing listing;
  for (const Command& c : command_table())
    listing.emplace(std::string(c.word),
                    Listed{std::string(group_name(c.group)), std::string(c.description)});
  for (const PrefixForm& f : prefix_forms())
    listing.emplace(tag_of(f.prefix, f.argument),
                    Listed{std::string(group_name(f.group)), std::string(f.description)});
  return listing;
}

TEST(CommandManual, ListsEveryWordOfTheTableUnderItsGroupWithItsLine) {
  std::vector<std::string> problems;
  const Listing manual = manual_commands(problems);
  const Listing table = table_commands();
  ASSERT_FALSE(manual.empty()) << "pelmora.1 (from doc/pelmora.1.in) has no COMMANDS section with entries";
  for (const auto& [tag, want] : table) {
    auto found = manual.find(tag);
    if (found == manual.end()) {
      problems.push_back("missing from the manual: " + tag);
      continue;
    }
    if (found->second.group != want.group)
      problems.push_back(tag + " is under " + found->second.group + ", not " + want.group);
    if (found->second.description != want.description)
      problems.push_back(tag + " reads \"" + found->second.description + "\", not \"" + want.description +
                         "\"");
  }
  for (const auto& [tag, listed] : manual)
    if (!table.count(tag)) problems.push_back("in the manual but no command: " + tag);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(CommandTable, EveryEntryIsOneLowerCaseWordWithOneLine) {
  std::set<std::string_view> words;
  for (const Command& c : command_table()) {
    EXPECT_TRUE(words.insert(c.word).second) << "twice: " << c.word;
    EXPECT_FALSE(c.word.empty());
    for (char ch : c.word) {
      EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << c.word << " is looked up in lower case";
    }
    if (c.action.computation() != nullptr) {
      EXPECT_TRUE(c.takes_x) << c.word << ": lastx keeps the operand of every computation";
    }
    EXPECT_FALSE(c.description.empty()) << c.word;
    EXPECT_EQ(c.description.find('\n'), std::string_view::npos) << c.word;
    EXPECT_EQ(find_command(c.word), &c) << c.word;
  }
  EXPECT_EQ(find_command("nosuchword"), nullptr);
  EXPECT_EQ(find_command(""), nullptr);
  EXPECT_EQ(find_command("SIN"), nullptr) << "the interpreter folds the case before the lookup";
}

// A word is found as typed, its letters in any case, and nothing else is:
// not a word with more or less of it, nor a byte that only the letters' case
// bit sets apart from a word's (\x0a from *, \x1f from ?, \xd3 from S).
TEST(CommandTable, AWordTypedInAnyCaseFindsItsRowAndNothingElseDoes) {
  for (const Command& c : command_table()) {
    const std::string word(c.word);
    std::string upper = word, mixed = word;
    for (std::size_t i = 0; i < word.size(); ++i) {
      upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
      if (i % 2 == 0) mixed[i] = upper[i];
    }
    for (const std::string& typed : {word, upper, mixed}) {
      EXPECT_EQ(find_typed_command(typed), &c) << typed;
    }
    for (const std::string& other : {word + word.back(), " " + word, word + " ", word.substr(1),
                                     word.substr(0, word.size() - 1), word + std::string(1, '\0')}) {
      EXPECT_NE(find_typed_command(other), &c) << "\"" << other << "\" found " << word;
    }
  }
  for (const char* text : {"", "x", "SIN X", "sin\t", "\xd3IN", "s\xc9n", "\x0a", "\x0f", "\x1f", "\x7f",
                           "setstackdisplaysizes", ">3", "<<name", "<<", "3*"}) {
    EXPECT_EQ(find_typed_command(text), nullptr) << text;
  }
}

// The words at the start of the entry lines of the help's Commands pages,
// below the header on the first page and the title on the others (a line that
// begins with a blank continues a description).
std::set<std::string> help_page_words() {
  std::set<std::string> words;
  const std::vector<HelpPage> pages = command_pages();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const HelpPage& page = pages[p];
    auto line = page.begin() + 1;
    if (p == 0)
      line =
          std::find_if(page.begin(), page.end(), [](const std::string& l) { return l.starts_with("==="); }) +
          1;
    for (; line != page.end(); ++line)
      if (!line->empty() && line->front() != ' ') words.insert(line->substr(0, line->find(' ')));
  }
  return words;
}

// The help's pages stay as they are; a word of the table is on them unless
// its entry says it is an addition kept off them, and they list no other.
TEST(CommandHelpPages, ListEveryWordOfTheTableButTheAdditions) {
  const std::set<std::string> on_pages = help_page_words();
  ASSERT_GT(on_pages.size(), 70u) << "the Commands pages were not read";
  for (const Command& c : command_table()) {
    const std::string word(c.word);
    if (c.kept_off_help_pages) {
      EXPECT_FALSE(on_pages.count(word)) << word << " is on the help pages but marked as kept off them";
    } else {
      EXPECT_TRUE(on_pages.count(word))
          << word << " is neither on the help pages nor marked as kept off them";
    }
  }
  for (const std::string& word : on_pages) {
    EXPECT_NE(find_command(word), nullptr) << word << " is on the help pages but no command";
  }
}

// The forms go by their first characters, the file forms first, and a lone
// ">>" or "<<" is a register form without a number.
TEST(PrefixForms, TheFirstFormThatAppliesIsChosen) {
  struct Case {
    const char* text;
    const char* prefix;  // nullptr: no form
  };
  for (const Case& c : {Case{">>data", ">>"}, Case{"<<data", "<<"}, Case{">> data", ">>"}, Case{">>", ">"},
                        Case{"<<", "<"}, Case{">3", ">"}, Case{"<3", "<"}, Case{">", ">"}, Case{"<", "<"},
                        Case{"", nullptr}, Case{"up", nullptr}, Case{" >3", nullptr}, Case{"3>", nullptr}}) {
    const PrefixForm* form = find_prefix_form(c.text);
    if (c.prefix == nullptr) {
      EXPECT_EQ(form, nullptr) << c.text;
    } else {
      ASSERT_NE(form, nullptr) << c.text;
      EXPECT_EQ(form->prefix, c.prefix) << c.text;
    }
  }
}

}  // namespace
