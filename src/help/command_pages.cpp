/*
 * Builds the five pages of the Commands topic from tables of name and description pairs. page_of
 * turns each table into a page: the title, a blank line, any opening lines, then one help_entry
 * line per command at a 20-column name width, with an optional second line indented to the
 * description column. Only the first page gets the opening paragraph, which explains x, y and z
 * and gives the table heading. Each page stays at 23 lines or fewer, so show_page's one line per
 * row never reaches rows 24 and 25, where the topic menu is drawn.
 */
#include "help/help_pages.h"

namespace {

// Name column width for every command line; each name here is at most 19 characters, so help_entry
// always pads it to exactly 20 and the descriptions line up.
constexpr int kWidth = 20;
// Twenty blanks, so a second line starts in the same column as the description above it; a name of
// 20 or more characters would push that description further right and break the alignment.
const std::string kIndent(kWidth, ' ');

// One command row of a table; a brace initializer with only two strings leaves more null, so no
// second line is added.
struct Entry {
  const char* name;
  const char* description;
  const char* more = nullptr;  // a second line, under the description
};

// Takes title and opening by value so their strings can be moved into the page rather than copied;
// entries are added in the order given, which is the order shown.
HelpPage page_of(std::string title, std::vector<std::string> opening, std::initializer_list<Entry> entries) {
  // The second line is left blank to separate the title from the content.
  HelpPage page{std::move(title), ""};
  for (std::string& line : opening) page.push_back(std::move(line));
  for (const Entry& e : entries) {
    page.push_back(help_entry(e.name, kWidth, e.description));
    // For example, the deltatoy entry gives its description line, followed by 20 blanks plus the
    // formula.
    if (e.more != nullptr) page.push_back(kIndent + e.more);
  }
  return page;
}

// The six lines put before the first page's entries; the last two form the column heading over
// names and descriptions.
std::vector<std::string> opening_paragraph() {
  return {
      "This is an alphabetical list of the commands.  x, y and z are the bottom three",
      "members of the stack, x being the very bottom.  All commands are insensitive",
      "to case: showmacros is the same as ShowMacros.",
      "",
      "     COMMAND                         DESCRIPTION",
      "==================  ======================================================",
  };
}

}  // namespace

// Returns the pages in title order; page 4 is the longest at 23 lines (title, blank and 21
// entries), so one more command there would reach row 24.
std::vector<HelpPage> command_pages() {
  return {
      page_of("HELP COMMANDS 1/5", opening_paragraph(),
              {
                  {"*", "multiplication"},
                  {"+", "addition"},
                  {"/", "division"},
                  {"?", "help"},
                  {"_", "subtraction"},
                  {"abs", "absolute value"},
                  {"acos", "arc cosine"},
                  {"amort", "run amortization program"},
                  {"arg", "A*exp(i*b) -> b"},
                  {"argd", "A*exp(i*b) -> b*180/pi"},
                  {"argp", "A*exp(i*b) ->b/pi"},
              }),
      page_of("HELP COMMANDS 2/5", {},
              {
                  {"asin", "arc sine"},
                  {"atan", "arc tangent"},
                  {"clearall", "clear memory and stack"},
                  {"clearmemory", "clear memory"},
                  {"clearstack", "clear stack"},
                  {"comp", "show both real and imaginary parts"},
                  {"conj", "complex conjugate"},
                  {"cos", "cosine"},
                  {"cosh", "hyperbolic cosine"},
                  {"cs", "change sign"},
                  {"d", "angle display in degrees"},
                  {"db", "decibels (20 * log)"},
                  {"deltatoy", "delta to Y transformation,", "x = yz/(x+y+z) and cyclic permutations"},
                  {"down", "roll stack down"},
                  {"dr", "degrees to radians (multiply x by pi/180)"},
                  {"dtoa", "real part in degrees to angle"},
                  {"exp", "e^x"},
              }),
      page_of("HELP COMMANDS 3/5", {},
              {
                  {"fastmacro", "macros play in fast mode"},
                  {"fix", "fixed point display"},
                  {"gen", "general display"},
                  {"getmemorysize", "memory size to x"},
                  {"getprecision", "precision to x"},
                  {"getstackdisplaysize", "number of stack entries shown to x"},
                  {"getstacksize", "stack size to x"},
                  {"h", "help"},
                  {"i", "sqrt(-1)"},
                  {"im", "imaginary part of x"},
                  {"inv", "inverse (1/x)"},
                  {"j", "sqrt(-1)"},
                  {"ln", "natural log"},
                  {"loadmacros", "load macros from a file (prompts for the file)"},
                  {"log", "log base 10"},
                  {"memb", "memory shown in both forms"},
                  {"memc", "memory shown in cartesian form only"},
                  {"memh", "memory hidden"},
                  {"memp", "memory shown in polar form only"},
              }),
      page_of("HELP COMMANDS 4/5", {},
              {
                  {"p", "phase angle in units of pi radians"},
                  {"pi", "3.1415.."},
                  {"pow", "y to the x"},
                  {"ptos", "complex power from real power and pf, y(1+j tan acos x)"},
                  {"q", "quit"},
                  {"r", "phase angle in radians"},
                  {"rd", "radians to degrees (multiply by 180/pi)"},
                  {"re", "real part of x"},
                  {"real", "display only real parts"},
                  {"recordmacro", "record a macro (prompts for the macro key)"},
                  {"rtoa", "real part in radians to angle"},
                  {"savemacros", "save macros (prompts for the file name)"},
                  {"sci", "scientific notation"},
                  {"setmemorysize", "attempt to set the memory size to Real(x)"},
                  {"setprecision", "attempt to set the precision to Real(x)"},
                  {"setstackdisplaysize", "attempt to set the number of stack entries shown to Real(x)"},
                  {"setstacksize", "attempt to set the stack size to Real(x)"},
                  {"showmacros", "show the macros"},
                  {"sin", "sine"},
                  {"sinh", "hyperbolic sine"},
                  {"slowmacro", "macros play one key at a time"},
              }),
      page_of("HELP COMMANDS 5/5", {},
              {
                  {"sqr", "square"},
                  {"sqrt", "square root"},
                  {"stos", "complex power from magnitude of complex power and pf,", "y(x +j sin acos x)"},
                  {"swap", "swap real and imaginary parts of x"},
                  {"tan", "tangent"},
                  {"tanh", "hyperbolic tangent"},
                  {"up", "roll stack up"},
                  {"xy", "swap x and y"},
                  {"ytodelta", "Y to delta transformation,", "x = (xy+yz+zx)/x and cyclic permutations"},
                  {"||", "parallel combination of impedances (xy)/(x+y)"},
              }),
  };
}
