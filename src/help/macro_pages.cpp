/*
 * Builds the four pages of the mAcros topic; macro_pages returns them in the order their titles
 * number them. The second page reuses example_expression_lines, so it shows the same calculation
 * as the Examples page, and it ends with a list of macro commands laid out by help_entry at a
 * 24-column name width. The other three pages are fixed text.
 */
#include "help/help_pages.h"

namespace {

// The first page of the topic, so show_topic shows it without a paging prompt before it.
HelpPage about_macros_page() {
  return {
      "HELP MACROS 1/4",
      "",
      "Macros are stored in ASCII text files, which can be changed with any text",
      "editor.  A macro file can be loaded when the program starts, with the option",
      "to run its first macro.  For the start-up options type:",
      "",
      "  pelmora ?",
      "",
      "Macros can also be recorded at the keyboard with the command:",
      "",
      "  recordmacro",
      "",
      "Each macro is assigned to a key such as F1, <alt>-a or <ctrl>-F10, and runs",
      "when that key is hit.",
      "",
      "Macros may be nested, but not in a circular way.",
  };
}

HelpPage example_macros_page() {
  // Wider than the longest name on this page, the 21-character "loadmacros savemacros", so every
  // description starts in column 25.
  constexpr int kWidth = 24;
  HelpPage page{"HELP MACROS 2/4", "", "The calculation of \"Examples\":"};
  for (std::string& line : example_expression_lines()) page.push_back(std::move(line));
  // Emplaced after the expression lines; the page totals 22 lines, so it stays above rows 24 and
  // 25, where the menu is drawn.
  for (const char* line : {
           "can be done by these macros:",
           "",
           "f1  {@n}{@d}{@f} <0; <1; / <2; *",
           "@n  39; 1.2,-1.4* 4d2.3* pi; 3/ sin; + >0; clearstack;",
           "@d  1000,4900; 4000r-.3 _ >1; clearstack;",
           "@f  2,-4; exp; >2; clearstack;",
           "",
           "then press the key <f1> to complete the calculation.",
           "In a macro file the macros MUST be separated by blank lines.",
           "",
           "MACRO RELATED COMMANDS",
       })
    page.emplace_back(line);
  page.push_back(help_entry("fastmacro slowmacro", kWidth, "do or do not update the screen while a macro"));
  // An empty name gives 24 blanks, so this continuation starts under the description of the line
  // above.
  page.push_back(help_entry("", kWidth, "plays (slow is useful for debugging)"));
  page.push_back(help_entry("loadmacros savemacros", kWidth, "load macros from a file, save them to a file"));
  page.push_back(help_entry("showmacros", kWidth, "show the macros"));
  page.push_back(help_entry("recordmacro", kWidth, "record a macro from the keyboard"));
  return page;
}

// Third page; show_topic puts the paging prompt before it, where ESC leaves the topic.
HelpPage macro_rules_page() {
  return {
      "HELP MACROS 3/4",
      "",
      "NOTES",
      "Any command may be entered in a macro.",
      "The semicolon ';' is the <enter> key in a macro",
      "The macro of another key is called by its key name in braces {..}, as {@n}.",
      "",
      "RULES FOR MACRO FILES",
      "Each macro is assigned to an extended key such as @a, f3, @f3, ^f3 or #f3.",
      "The key must begin in the first column.  This line is good:",
      "@f1 2;3*",
      "and this one is bad:",
      " f2 3;4*",
      "Each macro is separated from the next by a blank line.",
      "A macro is its key, white space (spaces, tabs and newlines), then its",
      "definition.",
      "The characters @, ^ and # stand for <alt>, <ctrl> and <shift>.",
  };
}

HelpPage comments_page() {
  return {
      "HELP MACROS 4/4",
      "",
      "Case does not matter in key names or in macro bodies.",
      "",
      "Comments go between pairs of $ signs.  Some examples follow; in a macro file",
      "each must begin in the first column and be separated from the next by a",
      "blank line:",
      "",
      "         @k $Boltzman's constant$1.38066e-23",
      "         @t $ Kelvin per eV ${@k};{@q}/",
      "         @c $Speed of light$2.99792e8",
      "         @h $Planck's constant (hbar)$1.05458e-34",
      "         @q $Electronic charge$1.60218e-19",
      "",
      "Example macro files: examples/worked_example.mac and examples/constants.mac",
      "(installed in share/doc/pelmora/examples); see also man pelmora.",
  };
}

}  // namespace

// Titles run from 1/4 to 4/4, so reordering this list would show them out of sequence.
std::vector<HelpPage> macro_pages() {
  return {about_macros_page(), example_macros_page(), macro_rules_page(), comments_page()};
}
