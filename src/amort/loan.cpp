/*
 * Figures derived from one loan, each a plain formula on its fields.
 */
#include "amort/loan.h"

// Payment times payments per year gives the yearly total, spread over 12 months: 26 payments of
// 500 give 1,083.33.
double monthly_payment(const Loan& loan) { return loan.Payment * loan.PeriodsPerYear / 12; }

double net_closing_costs(const Loan& loan) {
  return loan.ClosingCostsPoints * loan.InitialPrincipal + loan.PrepaidClosingCosts;
}

double loan_less_closing_costs(const Loan& loan) { return loan.InitialPrincipal - net_closing_costs(loan); }

double net_interest(const Loan& loan) {
  // The total paid over the term, less the principal.
  return loan.Nyears * loan.PeriodsPerYear * loan.Payment - loan.InitialPrincipal;
}

double rate_per_period(const Loan& loan) { return loan.YearlyRate / loan.PeriodsPerYear; }

double number_of_payments(const Loan& loan) { return loan.PeriodsPerYear * loan.Nyears; }
