#include "amort/amortization_table.h"

#include <cmath>

#include "amort/format_text.h"

long long amortization_line_count(const Loan& loan) {
  double lines = std::trunc(std::trunc(loan.Nyears) * loan.PeriodsPerYear);
  if (!(lines > 0)) return 0;
  if (lines > static_cast<double>(kMostTableLines)) return kMostTableLines + 1;
  return static_cast<long long>(lines);
}

std::string amortization_table_text(const Loan& loan) {
  long long lines = amortization_line_count(loan);
  if (lines > kMostTableLines) return {};
  double rate = loan.YearlyRate / loan.PeriodsPerYear;
  double balance = loan.InitialPrincipal;
  double cumulative_interest = 0;
  std::string text;
  for (long long i = 1; i <= lines; ++i) {
    double interest = balance * rate;
    double principal = loan.Payment - interest;
    text += format_text("%lld\t%g\t%g\t%g\t%g\t%g\n", i, static_cast<double>(i) / loan.PeriodsPerYear,
                        principal, interest, balance, cumulative_interest);
    cumulative_interest += interest;
    balance -= principal;
  }
  return text;
}
