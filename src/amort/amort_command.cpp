#include "amort/amort_command.h"

#include "amort/amort_screen.h"
#include "amort/loan.h"

void run_amort_command() {
  // Every run starts from the default loan; only the data file keeps figures.
  Loan loan;
  run_amortization(loan);
}
