/*
 * Runs each solver on the loan. The answer is stored in its field, which marks the figures
 * consistent, or the refusal is reported and the loan is left unchanged. The rate solver also
 * gives a caution when its iteration did not converge, and in APR mode it writes only the APR.
 */
#include "amort/loan_solver_dialogs.h"

#include "console/console.h"
#include "console/tell_user.h"

namespace {

// Writing the solved figure through this helper is what clears Inconsistent.
void store(Loan& loan, double Loan::*field, double value) {
  loan.*field = value;
  loan.Inconsistent = false;
}

bool solve_into(Loan& loan, double Loan::*field, const Solution& solution) {
  if (solution.refused()) {
    report_loan_error(solution.refusal);
    return false;
  }
  store(loan, field, solution.value);
  return true;
}

void show_rate_caution() {
  tell_and_wait("\n\nCAUTION, this might be a bad result for interest.. hit any key to continue");
  screen().clear();
}

}  // namespace

bool solve_payment(Loan& loan) { return solve_into(loan, &Loan::Payment, payment_solution(loan)); }

bool solve_principal(Loan& loan) {
  return solve_into(loan, &Loan::InitialPrincipal, principal_solution(loan));
}

bool solve_term(Loan& loan) { return solve_into(loan, &Loan::Nyears, term_solution(loan)); }

bool solve_rate(Loan& loan, RateMode mode) {
  Solution solution = rate_solution(loan, mode);
  if (solution.refused()) {
    report_loan_error(solution.refusal);
    return false;
  }
  // The last estimate is used all the same; the caution says it may be poor.
  if (solution.step_limit_reached) show_rate_caution();
  if (mode == RateMode::apr) {
    loan.YearlyRateAPR = solution.value;
  } else {
    store(loan, &Loan::YearlyRate, solution.value);
  }
  return true;
}

// Also used by enter_loan_value when a figure would not be finite.
void report_loan_error(std::string_view message) {
  tell_and_wait({"\n", message, "\nHit any key to continue .."});
}
