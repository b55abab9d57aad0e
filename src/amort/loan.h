#pragma once
// One loan: its eight figures and whether they are known to agree.

struct Loan {
  // True while the figures may disagree, false after a solver made them agree.
  bool Inconsistent = true;
  double Nyears = 30;            // term in years, may be fractional
  double PeriodsPerYear = 12;    // payments per year
  double YearlyRate = 0.116271;  // a fraction: 0.10 is 10 %
  double YearlyRateAPR = 0;      // meaningful only while Inconsistent is false
  double InitialPrincipal = 100000;
  double Payment = 0;  // per period; the screen solves it at once
  double PrepaidClosingCosts = 1000;
  double ClosingCostsPoints = 0.01;  // a fraction of the loan: 0.01 is 1 point
};

// The payment expressed per month, whatever the number of payments per year.
double monthly_payment(const Loan& loan);
double net_closing_costs(const Loan& loan);
double loan_less_closing_costs(const Loan& loan);
double net_interest(const Loan& loan);

// Rate per period and number of payments, as every solver uses them.
double rate_per_period(const Loan& loan);
double number_of_payments(const Loan& loan);
