/*
 * Builds the Examples page: a title, a blank line, a heading, the three-line worked expression,
 * then literal lines showing how to enter it key by key. The expression lines come from
 * example_expression_lines, which the second macro page also uses, so both pages show the same
 * calculation.
 */
#include "help/help_pages.h"

std::vector<std::string> example_expression_lines() {
  return {
      "      39(1.2-1.4i)(4 at 2.3 degrees) + sin(pi/3)",
      "     ---------------------------------------------  * exp(2-4i)",
      "      (1000+4900i) - (4000 at -0.3 radians)",
  };
}

HelpPage examples_page() {
  HelpPage page{"HELP EXAMPLES 1/1", "", "EXAMPLE calculation"};
  for (std::string& line : example_expression_lines()) page.push_back(std::move(line));
  // Each literal is turned into a std::string in place by emplace_back, after the shared
  // expression lines.
  for (const char* line : {
           "",
           "where (4 at 2.3 degrees)       means    4 * exp(i2.3pi/180)",
           "and   (4000 at -0.3 radians)   means    4000 * exp(-i0.3)",
           "",
           "you can type in the following:",
           "     39<enter>                 <---   real number",
           "     1.2,-1.4*                 <---   ,  means cartesian complex",
           "     4d2.3*                    <---   d  means polar complex (in degrees)",
           "     pi<enter>                        if 2.3 was radians the entry would",
           "     3/                               be 4r2.3 rather than 4d2.3",
           "     sin<enter>",
           "     +",
           "     1000,4.9e3<enter>",
           "     4000r-0.3_/               <----  Note underscore \"_\" is",
           "     2,-4<enter>                      subtraction operator",
           "     exp<enter>",
           "     *",
       })
    page.emplace_back(line);
  return page;
}
