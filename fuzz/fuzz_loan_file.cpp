// Loan data files are outside input: any bytes must read without a crash,
// and no figure may become anything but a finite number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "amort/loan.h"
#include "amort/loan_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Loan loan;
  int read = read_loan_figures(text, loan);
  if (read < 0 || read > 8) std::abort();
  for (double v : {loan.Nyears, loan.PeriodsPerYear, loan.YearlyRate, loan.YearlyRateAPR,
                   loan.InitialPrincipal, loan.Payment, loan.PrepaidClosingCosts, loan.ClosingCostsPoints}) {
    if (!std::isfinite(v)) std::abort();
  }
  if (!loan.Inconsistent) std::abort();
  // What was read writes back in the file's own form, which reads again whole.
  Loan again;
  if (read_loan_figures(loan_data_text(loan), again) != 8) std::abort();
  return 0;
}
