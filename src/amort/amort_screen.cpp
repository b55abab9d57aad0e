/*
 * Runs the full-screen loan program around one Loan that the solvers and the entry prompts change
 * in place. run_amortization calculates the payment once, then loops: it works out the APR,
 * redraws the figures and brief help, drops pending keys and reads one accepted key. Lower case
 * letters run a solver, upper case letters open a prompt from kEntryPrompts, '?' shows help, and a
 * 0 byte starts a two-byte key whose second byte picks the F9, F10 or Alt-F10 file action. Only q
 * or Q leaves the loop.
 */
#include "amort/amort_screen.h"

#include <string>

#include "amort/amort_help.h"
#include "amort/format_text.h"
#include "amort/loan_entry.h"
#include "amort/loan_files.h"
#include "amort/loan_solver_dialogs.h"
#include "amort/show_money.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/pc_keys.h"
#include "core/number_input.h"

namespace {

// Labels are padded to 25 columns and money to 12, so the figures line up; keys are read with the
// cursor on row 24.
constexpr int kLabelWidth = 25;
constexpr int kMoneyWidth = 12;
constexpr int kKeyRow = 24;

constexpr const char* kBriefHelp[] = {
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

// Pairs an entry key with its prompt; each prompt opens with a newline, so it starts on a fresh
// line.
struct EntryPrompt {
  int key;
  const char* prompt;
};

constexpr EntryPrompt kEntryPrompts[] = {
    {'L', "\nEnter the Loan Amount: "},
    {'I', "\nEnter the Interest (%/year): "},
    {'T', "\nEnter the Term (years): "},
    {'P', "\nEnter the monthly Payment: "},
    {'Y', "\nEnter the number of periods per year "},
    {'R', "\nEnter the prepaid closing costs: "},
    {'N', "\nEnter the points (%) "},
};

// "%-*s" left-justifies the label and pads it with spaces to kLabelWidth.
void write_label(const char* label) { screen().write(format_text("%-*s", kLabelWidth, label)); }

void write_money_line(const char* label, double amount) {
  write_label(label);
  show_money(amount, kMoneyWidth);
  screen().put('\n');
}

// Rates are kept as fractions and shown as percent: 0.08 shows as 8.000%.
void write_interest_line(const Loan& loan, bool show_apr) {
  write_label("Interest ");
  screen().write(format_text("%12.3f%%", loan.YearlyRate * 100));
  if (show_apr) screen().write(format_text("   (APR = %6.3f%%)", loan.YearlyRateAPR * 100));
  screen().put('\n');
}

void write_term_line(const Loan& loan) {
  write_label("Term ");
  screen().write(format_text("%12g", loan.Nyears));
  screen().write("    figures are ");
  if (loan.Inconsistent) screen().write("in");
  screen().write("consistant\n");
}

// The payment line shows monthly_payment(loan) rather than loan.Payment, matching the help's rule
// that the payment shown is the total per month.
void write_figures(const Loan& loan, bool show_apr) {
  write_money_line("Loan amount ", loan.InitialPrincipal);
  write_interest_line(loan, show_apr);
  write_term_line(loan);
  write_money_line("Payment(monthly) ", monthly_payment(loan));
  write_label("periods per Year ");
  screen().write(format_text("%12g\n", loan.PeriodsPerYear));
  write_money_line("pRepaid closing costs ", loan.PrepaidClosingCosts);
  write_label("poiNts ");
  screen().write(format_text("%12.3f%%\n", loan.ClosingCostsPoints * 100));
  write_money_line("net closing costs ", net_closing_costs(loan));
  write_label("loan - closing costs ");
  show_money(loan_less_closing_costs(loan), kMoneyWidth);
  screen().write("   net interest (loan life) ");
  show_money(net_interest(loan), kMoneyWidth);
  screen().put('\n');
}

void write_brief_help() {
  screen().put('\n');
  for (const char* line : kBriefHelp) {
    screen().write(line);
    screen().put('\n');
  }
}

// 0 is accepted because it is the first byte of an extended key; lower case y only triggers a
// redraw, and R and N count only in upper case.
bool is_accepted_key(int key) {
  switch (key) {
    case 'L':
    case 'l':
    case 'I':
    case 'i':
    case 'T':
    case 't':
    case 'P':
    case 'p':
    case 'Y':
    case 'y':
    case 'Q':
    case 'q':
    case 'R':
    case 'N':
    case '?':
    case 0: return true;
    default: return false;
  }
}

// Any other key is dropped here without a redraw.
int read_accepted_key() {
  for (;;) {
    int key = keyboard().read_byte();
    if (is_accepted_key(key)) return key;
  }
}

// A linear search over kEntryPrompts; a key without an entry writes no prompt and changes nothing.
void prompt_and_enter(Loan& loan, int key) {
  for (const EntryPrompt& entry : kEntryPrompts) {
    if (entry.key != key) continue;
    screen().write(entry.prompt);
    // Text that is no number leaves the figure and the mark as they were.
    if (std::optional<double> v = read_console_number()) enter_loan_value(loan, key, *v);
    return;
  }
}

// Reads the second byte of the extended key; codes other than F9, F10 and Alt-F10 do nothing
// beyond the redraw that follows.
void run_extended_key(Loan& loan) {
  const int code = keyboard().read_byte();
  if (code == pc_code(PcKey::kF9, {}))
    read_loan_data(loan);
  else if (code == pc_code(PcKey::kF10, {}))
    write_loan_data(loan);
  else if (code == pc_code(PcKey::kF10, {.alt = true}))
    write_amortization_table(loan);
}

void act_on_key(Loan& loan, int key) {
  switch (key) {
    case 'l': solve_principal(loan); break;
    case 'i': solve_rate(loan, RateMode::normal); break;
    case 't': solve_term(loan); break;
    case 'p': solve_payment(loan); break;
    case '?': show_amortization_help(); break;
    case 0: run_extended_key(loan); break;
    default:
      // Upper case enters a figure; y is accepted only to redraw.
      if (is_entry_key(key)) prompt_and_enter(loan, key);
      break;
  }
}

}  // namespace

void draw_amortization_screen(const Loan& loan, bool show_apr) {
  screen().clear();
  write_figures(loan, show_apr);
  write_brief_help();
  screen().move_to(1, kKeyRow);
}

// The payment is calculated from the starting figures before the first draw.
void run_amortization(Loan& loan) {
  solve_payment(loan);
  for (;;) {
    // The APR is worked out afresh for every redraw while the figures agree;
    // when it cannot be found it is not shown rather than shown stale.
    bool show_apr = !loan.Inconsistent && solve_rate(loan, RateMode::apr);
    draw_amortization_screen(loan, show_apr);
    // Keys typed while the screen was being drawn or a figure was being solved are dropped, so
    // only a key pressed after the redraw acts.
    flush_keyboard();
    int key = read_accepted_key();
    if (key == 'q' || key == 'Q') return;
    act_on_key(loan, key);
  }
}
