// The loan screen through the whole program: the layout, the keys, the
// prompts, the solvers' messages and the help pages.

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/calc_state.h"
#include "session.h"

namespace {

// A label padded to the value column.
std::string label(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

// The thirteen rows drawn at rows 11 to 23 under the figures, at opening and after help. Tests
// compare them row by row.
const char* const kBriefHelp[] = {
    "============== Brief Help ====================================================",
    "   Enter one of          To do one of",
    "   the following         the following",
    "   command letters:      things:",
    "   ==============        =========================",
    "    L I T P Y R N        to enter new values",
    "    l i t p              to calculate a new value",
    "    F9/F10               to recall/save loan data from disk",
    "    <alt>F10             to write amortization table to disk",
    "    q/?                  quit/help",
    "",
    "Note that many of the command letters are associated with capitalized letters",
    "at the top left of the screen.",
};

// Starts amort, types the keys and runs until they run out (inside amort).
void run_amort(Session& s, const std::string& keys) {
  s.type("amort<enter>" + keys);
  // EXPECT, so the screen checks still run if the result of run differs.
  EXPECT_FALSE(s.run());
}

TEST(AmortScreen, OpensWithTheDefaultLoanSolved) {
  Session s;
  run_amort(s, "");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
  EXPECT_EQ(s.line(2), label("Interest ") + "      11.627%   (APR = 11.893%)");
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are consistant");
  EXPECT_EQ(s.line(4), label("Payment(monthly) ") + "    1,000.00");
  EXPECT_EQ(s.line(5), label("periods per Year ") + "          12");
  EXPECT_EQ(s.line(6), label("pRepaid closing costs ") + "    1,000.00");
  EXPECT_EQ(s.line(7), label("poiNts ") + "       1.000%");
  // The net closing costs are 1,000 prepaid plus 1 % of 100,000, so 2,000. The loan less closing
  // costs is 100,000 − 2,000 = 98,000.
  EXPECT_EQ(s.line(8), label("net closing costs ") + "    2,000.00");
  // The net interest is 360 payments of 1,000.00038 less the 100,000 lent, which gives 260,000.14.
  EXPECT_EQ(s.line(9),
            label("loan - closing costs ") + "   98,000.00   net interest (loan life)   260,000.14");
  EXPECT_EQ(s.line(10), "");
  // Each brief-help row is checked in order, so a shifted or missing row names its row number.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(s.line(11 + i), kBriefHelp[i]) << "row " << 11 + i;
  EXPECT_EQ(s.line(24), "");
  EXPECT_EQ(s.line(25), "");
  // After drawing, the cursor is left at row 24, column 1.
  EXPECT_EQ(s.screen().row(), 24);
  EXPECT_EQ(s.screen().column(), 1);
}

// One screen row expected after typing keys. what names the case, keys follow "amort<enter>", and
// rows count from 1 at the loan amount.
struct Shown {
  const char* what;
  const char* keys;
  int row;
  std::string text;
};

// Names each case by its description in gtest's output.
void PrintTo(const Shown& c, std::ostream* os) { *os << c.what; }

class ScreenAfterKeys : public ::testing::TestWithParam<Shown> {};

TEST_P(ScreenAfterKeys, ShowsTheFigure) {
  const Shown& c = GetParam();
  Session s;
  run_amort(s, c.keys);
  // The whole row is compared, label and value together.
  EXPECT_EQ(s.line(c.row), c.text) << c.what << ": " << c.keys;
}

// Some worked cases: "I7 9" keeps only 7, and "I77<bs>" leaves 7. A term of 1,234,567 years shows
// as 1.23457e+06, with six significant digits. T30 typed when the term is already 30 leaves the
// mark as it was.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScreenAfterKeys,
    ::testing::Values(
        Shown{"payment at 10 %", "I10<enter>p", 4, label("Payment(monthly) ") + "      877.57"},
        Shown{"APR at 10 %", "I10<enter>p", 2, label("Interest ") + "      10.000%   (APR = 10.242%)"},
        Shown{"loan for 800 at 8 %", "I8<enter>T30<enter>P800<enter>l", 1,
              label("Loan amount ") + "  109,026.80"},
        Shown{"a changed figure hides the APR", "I10<enter>", 2, label("Interest ") + "      10.000%"},
        Shown{"a changed figure marks the figures", "I10<enter>", 3,
              label("Term ") + "          30    figures are inconsistant"},
        Shown{"an equal figure keeps them consistent", "T30<enter>", 3,
              label("Term ") + "          30    figures are consistant"},
        Shown{"an equal figure keeps an earlier mark", "I10<enter>T30<enter>", 3,
              label("Term ") + "          30    figures are inconsistant"},
        Shown{"a solved term may be fractional", "I10<enter>P1000<enter>t", 3,
              label("Term ") + "     17.9921    figures are consistant"},
        Shown{"a solved rate", "I3<enter>i", 2, label("Interest ") + "      11.627%   (APR = 11.893%)"},
        Shown{"negative net interest", "P200<enter>", 9,
              label("loan - closing costs ") + "   98,000.00   net interest (loan life)   (28,000.00)"},
        Shown{"more periods keep the monthly payment", "Y24<enter>", 4,
              label("Payment(monthly) ") + "    1,000.00"},
        Shown{"more periods", "Y24<enter>", 5, label("periods per Year ") + "          24"},
        // The rate solver has no guard for negative periods: its first Newton
        // step from the negative start estimate, 7.0385 % a year (APR 7.1138 %).
        Shown{"a rate solved with negative periods", "Y-12<enter>i", 2,
              label("Interest ") + "       7.038%   (APR =  7.114%)"},
        // APR of 97,000 repaid by 1,000.00038 a month for 360 months, worked
        // out with mpmath.findroot: 12.030075 %.
        Shown{"closing costs solve the rate again", "I10<enter>R2000<enter>", 2,
              label("Interest ") + "      11.627%   (APR = 12.030%)"},
        Shown{"points solve the rate again", "N2<enter>", 8, label("net closing costs ") + "    3,000.00"},
        Shown{"points", "N2<enter>", 7, label("poiNts ") + "       2.000%"},
        Shown{"text that is no number changes nothing", "Iabc<enter>", 2,
              label("Interest ") + "      11.627%   (APR = 11.893%)"},
        Shown{"blank lines are passed over", "I<enter>   <enter>7<enter>", 2,
              label("Interest ") + "       7.000%"},
        Shown{"the rest of the line is dropped", "I7 9<enter>T5<enter>", 3,
              label("Term ") + "           5    figures are inconsistant"},
        Shown{"backspace edits the number", "I77<bs><enter>", 2, label("Interest ") + "       7.000%"},
        Shown{"money of a million overflows the field", "L1234567.891<enter>", 1,
              label("Loan amount ") + "  1,234,567.89"},
        Shown{"a huge term in general notation", "T1234567<enter>", 3,
              label("Term ") + " 1.23457e+06    figures are inconsistant"},
        Shown{"extended keys neither act nor leave", "<f1><^left><@a>I10<enter>", 2,
              label("Interest ") + "      10.000%"},
        Shown{"an extended key answers a message whole", "I0<enter>p<@f10>I5<enter>", 2,
              label("Interest ") + "       5.000%"},
        Shown{"keys not accepted are dropped", "xz!r n9I10<enter>", 2,
              label("Interest ") + "      10.000%"}));

// A refusal: the keys that cause it and the text expected on row 24.
struct Message {
  const char* what;
  const char* keys;
  const char* message;
};

void PrintTo(const Message& c, std::ostream* os) { *os << c.what; }

class Messages : public ::testing::TestWithParam<Message> {};

// Every refusal stands on row 24, with the request for a key on row 25 spelled "Hit any key to
// continue ..", unlike the file messages.
TEST_P(Messages, StandAboveTheRequestForAKey) {
  const Message& m = GetParam();
  Session s;
  run_amort(s, m.keys);
  EXPECT_EQ(s.line(24), m.message) << m.what;
  EXPECT_EQ(s.line(25), "Hit any key to continue ..") << m.what;
}

// No interest refuses payment and loan, and Y-12 refuses payment, loan and term. P0, Y0 and T0
// each name the zero figure, and L1e999 lies beyond the double range.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Messages,
    ::testing::Values(
        Message{"payment at no interest", "I0<enter>p", "I is too small"},
        Message{"loan at no interest", "I0<enter>l", "I is too small"},
        Message{"term when the payment is below the interest", "P500<enter>t",
                "I is too small or too big OR Loan Amount too small OR Payment is too big"},
        Message{"term with no payment", "P0<enter>t", "Payment is zero"},
        Message{"term with no periods", "Y0<enter>t", "Periods per year is zero"},
        Message{"payment with no periods", "Y0<enter>p", "Periods per year is zero"},
        Message{"payment with negative periods", "Y-12<enter>p", "I is too small"},
        Message{"loan with negative periods", "Y-12<enter>l", "I is too small"},
        Message{"term with negative periods", "Y-12<enter>t",
                "I is too small or too big OR Loan Amount too small OR Payment is too big"},
        Message{"APR when only the loan less closing costs meets the payments",
                "L125000<enter>P1000<enter>T10<enter>N0<enter>R5000<enter>",
                "Loan Amount less closing costs equals the total of the Payments: no APR to find"},
        Message{"APR for a term of 1e300 years", "T1e300<enter>p", "Too many payments to find the APR"},
        Message{"payment for no term", "T0<enter>p", "Term must be above zero"},
        Message{"a typed overflow", "L1e999<enter>", "Number out of range"},
        Message{"APR with no payment", "L0<enter>p", "Payment is zero"},
        // The rate solved for 9,764.26 at the default payment over 30 years
        // is 122.9 % a year; 1 − a·r is then about 6e-16, within the
        // rounding of the figures, which cannot tell the term.
        Message{"term that only rounding would give", "L9764.26<enter>it", "No result for these figures"}));

TEST(AmortScreen, ARefusalChangesNothingAndTheScreenComesBack) {
  Session s;
  // The x answers the message. I0 stays as typed, the payment keeps 1,000.00 since it was not
  // solved, and row 24 is cleared.
  run_amort(s, "I0<enter>px");
  EXPECT_EQ(s.line(2), label("Interest ") + "       0.000%");
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are inconsistant");
  EXPECT_EQ(s.line(4), label("Payment(monthly) ") + "    1,000.00");
  EXPECT_EQ(s.line(24), "");
}

TEST(AmortScreen, ATermTheFiguresCannotTellLeavesTheTermTheyCameFrom) {
  Session s;
  // The i makes the figures consistent, and the refused t leaves the term at 30 with the mark as i
  // left it.
  run_amort(s, "L9764.26<enter>itx");
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are consistant");
}

// 1,000,000,000 at 62.4 % a year, 4 payments a year over 37.8 years: 1 − a·r
// is 3e-10, and the figures fix the term to every digit shown.
TEST(AmortScreen, ATermTheFiguresTellIsSolvedThoughThePaymentsBarelyCoverTheInterest) {
  Session s;
  // R0 and N0 remove the closing costs. p solves the payment for 37.8 years, then t must find 37.8
  // back from it.
  run_amort(s, "R0<enter>N0<enter>Y4<enter>L1000000000<enter>I62.4<enter>T37.8<enter>pt");
  // On failure the whole screen is printed.
  EXPECT_EQ(s.text().find("No result"), std::string::npos) << s.text();
  EXPECT_EQ(s.line(3), label("Term ") + "        37.8    figures are consistant");
}

TEST(AmortScreen, AnAprThatCannotBeFoundIsNotShown) {
  Session s;
  // Loan 0 gives a payment of 0.00, the APR is refused with "Payment is zero", and x answers that
  // message.
  run_amort(s, "L0<enter>px");
  EXPECT_EQ(s.line(2), label("Interest ") + "      11.627%");
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are consistant");
  EXPECT_EQ(s.line(4), label("Payment(monthly) ") + "        0.00");
}

TEST(AmortScreen, TheOutOfRangeNumberLeavesTheLoan) {
  Session s;
  // 1e999 is refused, so the loan keeps 100,000 and the mark stays consistent.
  run_amort(s, "L1e999<enter>x");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are consistant");
}

TEST(AmortScreen, PromptsStandOnTheLastRowWithTheTypedNumber) {
  // Each letter's prompt with the typed 12 echoed after it. Two of the prompts have no colon.
  const std::pair<const char*, const char*> prompts[] = {
      {"L12", "Enter the Loan Amount: 12"},
      {"I12", "Enter the Interest (%/year): 12"},
      {"T12", "Enter the Term (years): 12"},
      {"P12", "Enter the monthly Payment: 12"},
      {"Y12", "Enter the number of periods per year 12"},
      {"R12", "Enter the prepaid closing costs: 12"},
      {"N12", "Enter the points (%) 12"},
  };
  for (const auto& [keys, shown] : prompts) {
    Session s;
    run_amort(s, keys);
    // Row 25 holds the prompt, and row 24 stays empty.
    EXPECT_EQ(s.line(25), shown) << keys;
    EXPECT_EQ(s.line(24), "") << keys;
  }
}

// Only a redraw discards typed-ahead keys: after r, n and unknown keys the
// next key typed ahead is still read; after y (a redraw) it is discarded.
struct Redraw {
  // The key typed after I10, and whether it draws the screen again.
  const char* key;
  bool redraws;
};

void PrintTo(const Redraw& c, std::ostream* os) { *os << c.key; }

class RedrawKeys : public ::testing::TestWithParam<Redraw> {};

TEST_P(RedrawKeys, DiscardTypedAheadKeysOnlyWhenTheyRedraw) {
  Session s;
  // I10 leaves the payment at 1,000.00 until p. A p typed ahead that survives solves it to 877.57,
  // and a discarded one leaves 1,000.00.
  run_amort(s, std::string("I10<enter>") + GetParam().key + "<ahead>p</ahead>");
  std::string payment = GetParam().redraws ? "    1,000.00" : "      877.57";
  EXPECT_EQ(s.line(4), label("Payment(monthly) ") + payment) << GetParam().key;
}

// Like y, F1 discards the key typed ahead.
INSTANTIATE_TEST_SUITE_P(Keys, RedrawKeys,
                         ::testing::Values(Redraw{"r", false}, Redraw{"n", false}, Redraw{"x", false},
                                           Redraw{"y", true}, Redraw{"<f1>", true}));

TEST(AmortScreen, KeysTypedAheadOfTheScreenAreDiscarded) {
  Session s;
  // The I5 typed ahead of the first drawing is dropped, so the interest keeps its opening value
  // and APR.
  s.type("amort<enter><ahead>I5<enter></ahead>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(2), label("Interest ") + "      11.627%   (APR = 11.893%)");
}

TEST(AmortHelp, TheFirstPageWaitsWithThePagingPrompt) {
  Session s;
  // The first of three help pages, with its command list from row 3.
  run_amort(s, "?");
  EXPECT_EQ(s.line(1), "HELP AMORTIZATION 1/3");
  EXPECT_EQ(s.line(3), "COMMANDS:");
  EXPECT_EQ(s.line(7), " l ..... Calculate a new loan amount.");
  EXPECT_EQ(s.line(25), "Hit any key for next screen (ESC to exit)..");
}

TEST(AmortHelp, EscOnTheFirstPageReturnsToTheFigures) {
  Session s;
  // Esc leaves help at once. The following I10 shows that the figures take keys again, and row 11
  // shows the brief help redrawn.
  run_amort(s, "?<esc>I10<enter>");
  EXPECT_EQ(s.line(2), label("Interest ") + "      10.000%");
  EXPECT_EQ(s.line(11), kBriefHelp[0]);
}

TEST(AmortHelp, TheSecondPageExplainsTheAprWithTheWorkedExample) {
  Session s;
  // One key passes to page 2. Its 10.242% is the APR the loan screen shows at 10 %.
  run_amort(s, "?x");
  EXPECT_EQ(s.line(1), "HELP AMORTIZATION 2/3");
  EXPECT_EQ(s.line(4), "DISPLAY:");
  EXPECT_NE(s.text().find("turns out to be 10.242%"), std::string::npos);
  EXPECT_EQ(s.line(25), "Hit any key for next screen (ESC to exit)..");
}

TEST(AmortHelp, TheThirdPageShowsTheExampleAndTheTableSample) {
  Session s;
  run_amort(s, "?xx");
  EXPECT_EQ(s.line(1), "HELP AMORTIZATION 3/3");
  EXPECT_NE(s.text().find("   -Then hit lowercase \"l\" to calculate the loan amount, you get\n"
                          "    $109,026.80 as the Loan amount."),
            std::string::npos);
  EXPECT_NE(s.text().find("Here is one line of such a table preceded by the explanation of each column."),
            std::string::npos);
  // The figures of the 13th row of the alt-F10 table, spaced for the screen instead of separated
  // by tabs.
  EXPECT_EQ(s.line(22), "13       1.08333     34.8875     965.113     99606.6    11606.6");
  // The last page asks for a key to leave help rather than for the next page.
  EXPECT_EQ(s.line(25), "Hit any key to leave help..");
}

TEST(AmortHelp, TheKeyAfterTheLastPageReturnsToTheFigures) {
  Session s;
  // The third key after ? leaves help from page 3.
  run_amort(s, "?xxx");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
  EXPECT_EQ(s.screen().row(), 24);
}

TEST(AmortCommand, QuitReturnsToTheCalculator) {
  for (const char* quit : {"q", "Q"}) {
    Session s;
    // q in either case leaves amort. The "5<enter>" that follows is read by the calculator and
    // lands in calc.stack[0].
    s.type(std::string("amort<enter>I10<enter>") + quit + "5<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_EQ(calc.stack[0], Complex(5, 0)) << quit;
  }
}

TEST(AmortCommand, EveryRunStartsFromTheDefaults) {
  Session s;
  // The I10 and L5 of the first run are gone when amort starts again.
  s.type("amort<enter>I10<enter>L5<enter>qamort<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
  EXPECT_EQ(s.line(2), label("Interest ") + "      11.627%   (APR = 11.893%)");
}

}  // namespace
