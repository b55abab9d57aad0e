/*
 * Builds the amortization table as tab-separated text lines, one per payment.
 * amortization_line_count derives the number of lines from whole years times periods per year.
 * put_amortization_lines walks the balance down payment by payment and hands each line to a
 * callback that may stop it. amortization_table_text gathers every line into one string.
 */
#include "amort/amortization_table.h"

#include <cmath>
#include <cstdio>

// Years are cut to whole years before multiplying: 30.5 years at 12 a year gives 30 * 12 = 360
// lines. NaN or a non-positive count gives 0, and anything past kMostTableLines returns
// kMostTableLines + 1 to mark it as too long.
long long amortization_line_count(const Loan& loan) {
  double lines = std::trunc(std::trunc(loan.Nyears) * loan.PeriodsPerYear);
  if (!(lines > 0)) return 0;
  if (lines > static_cast<double>(kMostTableLines)) return kMostTableLines + 1;
  return static_cast<long long>(lines);
}

bool put_amortization_lines(const Loan& loan, const std::function<bool(std::string_view)>& put) {
  long long lines = amortization_line_count(loan);
  // A table that is too long writes no lines but still reports success.
  if (lines > kMostTableLines) return true;
  double rate = loan.YearlyRate / loan.PeriodsPerYear;
  double balance = loan.InitialPrincipal;
  double cumulative_interest = 0;
  // Six numbers of at most 13 characters each ("%g"), a payment number and tabs.
  char line[160];
  for (long long i = 1; i <= lines; ++i) {
    double interest = balance * rate;
    double principal = loan.Payment - interest;
    int length = std::snprintf(line, sizeof line, "%lld\t%g\t%g\t%g\t%g\t%g\n", i,
                               static_cast<double>(i) / loan.PeriodsPerYear, principal, interest, balance,
                               cumulative_interest);
    // A false from put stops the walk at once and is passed back to the caller.
    if (!put(std::string_view(line, static_cast<std::size_t>(length)))) return false;
    cumulative_interest += interest;
    balance -= principal;
  }
  return true;
}

std::string amortization_table_text(const Loan& loan) {
  std::string text;
  // This collector never stops the walk, so the return value carries nothing and is ignored.
  put_amortization_lines(loan, [&text](std::string_view line) {
    text += line;
    return true;
  });
  return text;
}
