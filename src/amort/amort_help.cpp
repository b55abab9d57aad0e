/*
 * Shows the loan screen's three fixed help pages, each a list of lines written after the screen is
 * cleared. show_amortization_help pages through them in order and stops early whenever
 * wait_next_screen returns false. After the last page it prompts on row 25 and waits for a key
 * before clearing.
 */
#include "amort/amort_help.h"

#include <initializer_list>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"

namespace {

using Page = std::initializer_list<const char*>;

// The command letters listed here match the keys the loan screen accepts: lower case runs a
// solver, upper case opens a prompt.
constexpr Page kCommandsPage = {
    "HELP AMORTIZATION 1/3",
    "",
    "COMMANDS:",
    "  The commands are case sensitive: a lower case letter calculates a value,",
    "  an upper case letter enters one.",
    "",
    " l ..... Calculate a new loan amount.",
    " i ..... Calculate a new yearly interest rate.",
    " t ..... Calculate a new term.",
    " p ..... Calculate a new monthly payment. The payment shown is the total",
    "         paid per month, whatever the number of payments per year.",
    " L ..... Enter a new loan amount.",
    " I ..... Enter a new yearly interest rate, in percent.",
    " T ..... Enter a new term: the length of the loan in years.",
    " P ..... Enter a new monthly payment. It is always the total paid per month:",
    "         with 24 payments a year it is twice the payment per period.",
    " Y ..... Enter the number of payments per year.",
    " R ..... Enter the prepaid closing costs, a fixed amount.",
    " N ..... Enter the points, in percent of the loan amount.",
};

// The example's numbers follow from the rule above: 1% points of $100,000 is $1,000, and $100,000
// less $1,000 prepaid less $1,000 points leaves $98,000.
constexpr Page kDisplayPage = {
    "HELP AMORTIZATION 2/3",
    "",
    "",
    "DISPLAY:",
    "  Besides the figures that you enter or calculate, the screen shows the",
    "  annual percentage rate (APR): the interest rate at which the loan amount",
    "  less the closing costs would be paid off by the same payments. The closing",
    "  costs are the prepaid closing costs plus the points.",
    "",
    "  For example, take a loan amount of $100,000.00 with prepaid closing costs",
    "  of 1,000.00 and points of 1%. The loan after closing costs is $98,000.00.",
    "  At 10% for 30 years the monthly payment is $877.57. The APR is the rate",
    "  of a $98,000 loan paid off by $877.57 a month for 30 years, and it",
    "  turns out to be 10.242%.",
    "",
    "  The APR is shown while the figures are consistent, that is after one of",
    "  l i t p has calculated a new value.",
};

// The sample row follows the column order put_amortization_lines writes: number, date, principal,
// interest, remaining and cumulative interest. Its date column is 13 / 12 = 1.08333 years, and
// principal plus interest, 34.8875 + 965.113, makes the payment of 1000.
constexpr Page kExamplePage = {
    "HELP AMORTIZATION 3/3",
    "",
    "Given any three of loan amount, interest, term and payment, the fourth can be",
    "calculated. For example, for a 30 year loan at 8% with a monthly payment of",
    "$800:",
    "   -Hit capital \"I\" to enter the Interest (8)",
    "   -Hit capital \"T\" to enter the Term (30)",
    "   -Hit capital \"P\" to enter the Payment (800)",
    "   -Then hit lowercase \"l\" to calculate the loan amount, you get",
    "    $109,026.80 as the Loan amount.",
    "",
    "<alt>F10 creates a file with a tab-separated list of numbers, one line per",
    "payment.",
    "Here is one line of such a table preceded by the explanation of each column.",
    "",
    "         Payment     Principal  Interest",
    "         Date in     paid       paid",
    "         years from  with       with                    Cumulative",
    "Payment  first pay-  this       this        Remaining   Interest",
    "Number   ment        payment    payment     Principal   Paid",
    "======   ==========  =========  ========    =========   ==========",
    "13       1.08333     34.8875     965.113     99606.6    11606.6",
};

// Clearing first makes each page start at the top-left; every line gets its own newline.
void show_page(Page page) {
  screen().clear();
  for (const char* line : page) {
    screen().write(line);
    screen().put('\n');
  }
}

}  // namespace

// The pages are shown strictly in order, and a false from wait_next_screen returns at once without
// showing the later pages.
void show_amortization_help() {
  show_page(kCommandsPage);
  if (!wait_next_screen()) return;
  show_page(kDisplayPage);
  if (!wait_next_screen()) return;
  show_page(kExamplePage);
  // The closing prompt goes on row 25, below the page text.
  screen().move_to(1, 25);
  tell_and_wait("Hit any key to leave help..");
  screen().clear();
}
