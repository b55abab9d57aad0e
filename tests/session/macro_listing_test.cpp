// The macro listing through the showmacros command: pages, prompts, folding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "macros/listing.h"
#include "session.h"

namespace {

// Shown on row 25 while another page follows; ESC there ends the listing.
const std::string kMorePrompt = "        Hit any key to continue (ESC to exit) ...";
// Shown on the last page, which offers no ESC.
const std::string kLastPrompt = "        Hit any key to continue ...";

// 25 one-line macros on f1..f12, #f1..#f12 and ^f1, each body its number.
std::vector<std::string> add_25_macros(MacroTable& t) {
  // The order is f1..f12, #f1..#f12, ^f1, and each body is its position from 1. Every row is then
  // its name and its number.
  std::vector<std::string> names;
  for (const char* prefix : {"", "#"})
    for (int i = 1; i <= 12; ++i) names.push_back(std::string(prefix) + "f" + std::to_string(i));
  names.push_back("^f1");
  for (std::size_t i = 0; i < names.size(); ++i) add_macro(t, names[i], std::to_string(i + 1));
  return names;
}

// A page holds 20 macros on rows 2 to 21, with row 22 empty. The keys run out while the first
// prompt waits.
TEST(MacroListing, FirstPageShowsTwentyMacrosAndOffersEsc) {
  Session s;
  const auto names = add_25_macros(s.table());
  s.type("showmacros<enter>");
  EXPECT_FALSE(s.run());  // the keys run out at the first page
  EXPECT_EQ(s.line(1), "Macros");
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(s.line(i + 2), names[static_cast<std::size_t>(i)] + " " + std::to_string(i + 1));
  EXPECT_EQ(s.line(22), "");
  EXPECT_EQ(s.line(25), kMorePrompt);
}

// Any key other than ESC ('x') turns the page: macros 21 to 25 then fill rows 2 to 6.
TEST(MacroListing, SecondPageStartsWithAnEmptyLineAndEndsTheOffer) {
  Session s;
  const auto names = add_25_macros(s.table());
  s.type("showmacros<enter>x");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), "");
  for (int i = 20; i < 25; ++i)
    EXPECT_EQ(s.line(i - 18), names[static_cast<std::size_t>(i)] + " " + std::to_string(i + 1));
  EXPECT_EQ(s.line(7), "");
  EXPECT_EQ(s.line(25), kLastPrompt);
}

// ESC on the first page, or x and y answering both pages, consume the listing's keys. Then 5 Enter
// leaves x = 5 and y = 0, so no listing key reached the calculator.
TEST(MacroListing, EscOnTheFirstPageEndsTheListing) {
  for (const char* keys : {"showmacros<enter><esc>5<enter>", "showmacros<enter>xy5<enter>"}) {
    Session s;
    add_25_macros(s.table());
    s.type(keys);
    s.run();
    EXPECT_EQ(calc.stack[0], Complex(5, 0)) << keys;
    EXPECT_EQ(calc.stack[1], Complex(0, 0)) << keys;
  }
}

// A comment ends its row, so the number goes on the next row, indented three columns to line up
// with the body after "@k ".
TEST(MacroListing, AFileNameStandsInTheHeaderFollowedByAnEmptyLine) {
  Session s;
  add_macro(s.table(), "@k", "$Boltzman's constant$1.38066e-23");
  s.table().file_name = "phys.mac";
  s.type("showmacros<enter>");
  s.run();
  EXPECT_EQ(s.line(1), "Macros loaded from file \"phys.mac\"");
  EXPECT_EQ(s.line(2), "");
  EXPECT_EQ(s.line(3), "@k $Boltzman's constant$");
  EXPECT_EQ(s.line(4), "   1.38066e-23");
  EXPECT_EQ(s.line(25), kLastPrompt);
}

// Called directly, an empty table writes only the header and reads no key, so the typed z is still
// left.
TEST(MacroListing, AnEmptyTableShowsTheHeaderAndDoesNotWait) {
  Session s;
  s.type("z");
  ShowMacros(s.table());
  EXPECT_EQ(s.text(), "Macros");
  EXPECT_EQ(s.keys_left(), 1u);
}

// f9 is added after each macro, so the row that follows a fold is checked too.
struct FoldCase {
  const char* what;
  std::string key;
  std::string source;
  std::vector<std::string> lines;  // from row 2
};

std::string words(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "aaaa ";
  return s;
}

// In the first case the body starts at column 4. The fourth ten-character group ends at column 47,
// inside the limit. The fifth ends at column 58, so the row breaks after its ';'. Continuation
// rows are indented to the body's column: three blanks after "@a ", ten after "^pagedown ". A body
// with no Enter, immediate key or blank, such as 60 digits, is never folded.
std::vector<FoldCase> fold_cases() {
  const std::string ten = "1234567890;";
  return {
      {"a long body folds after an Enter past column 50",
       "@a",
       ten + ten + ten + ten + ten + ten + "cs",
       {"@a " + ten + ten + ten + ten + ten, "   " + ten + "cs", "f9 1"}},
      {"a long body folds after an immediate key",
       "^pagedown",
       std::string(41, '1') + "}2222*3",
       {"^pagedown " + std::string(41, '1') + "}", "          2222*3", "f9 1"}},
      // The body starts at column 4: the 47th character is the first past column 50.
      {"a fold just past column 50",
       "@a",
       std::string(46, '1') + "+2",
       {"@a " + std::string(46, '1') + "+", "   2", "f9 1"}},
      {"no fold at column 50",
       "@a",
       std::string(45, '1') + "+2",
       {"@a " + std::string(45, '1') + "+2", "f9 1"}},
      {"60 digits are not folded", "@a", std::string(60, '7'), {"@a " + std::string(60, '7'), "f9 1"}},
      // The comment starts at column 4; the blank after the tenth word is the
      // first one past column 50.
      {"a long comment folds at a blank",
       "@k",
       "$" + words(12) + "$1;",
       {"@k $" + words(9) + "aaaa", "   " + words(2) + "$", "   1;", "f9 1"}},
      {"a comment ends its line also at the end of the body", "@a", "$c$", {"@a $c$", "", "f9 1"}},
      {"key 0 is listed with an empty name", "", "5;6", {" 5;6", "f9 1"}},
  };
}

TEST(MacroListing, FoldsLongBodies) {
  for (const FoldCase& c : fold_cases()) {
    Session s;
    add_macro(s.table(), c.key, c.source);
    add_macro(s.table(), "f9", "1");
    s.type("showmacros<enter>");
    s.run();
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(s.line(static_cast<int>(i) + 2), c.lines[i]) << c.what << ", row " << i + 2;
  }
}

TEST(MacroListing, ShowMacroBodyCountsTheLinesItAdds) {
  Session s;
  TMacro m;
  m.text = "$a$$b$" + std::string(50, '1') + "+2";
  // The second argument is the column the body starts in, 4 as after a two-character key and a
  // blank.
  EXPECT_EQ(ShowMacroBody(m, 4), 3);
}

// showmacros played from f1 waits for k, and the play then goes on to push 2 above the 1.
TEST(MacroListing, ListingFromAPlayingMacroDoesNotDisturbIt) {
  Session s;
  add_macro(s.table(), "f1", "1;showmacros;2;");
  s.type("<f1>k");
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(calc.stack[0], Complex(2, 0));
  EXPECT_EQ(calc.stack[1], Complex(1, 0));
}

}  // namespace
