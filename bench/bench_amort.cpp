// Costs of the loan screen's work: the rate iteration that runs before every
// redraw, and building the amortization table up to its longest.

#include <benchmark/benchmark.h>

#include "amort/amortization_table.h"
#include "amort/loan.h"
#include "amort/loan_solvers.h"

namespace {

Loan solved_defaults() {
  Loan loan;
  loan.Payment = payment_solution(loan).value;
  return loan;
}

void BM_AprIteration(benchmark::State& state) {
  Loan loan = solved_defaults();
  for (auto _ : state) benchmark::DoNotOptimize(rate_solution(loan, RateMode::apr));
}
BENCHMARK(BM_AprIteration);

// A rate iteration that runs all of its steps: with -1 payments a year for
// 0.998 years the annuity factor is nearly flat, and the estimates circle in
// their last digits.
void BM_RateIterationAtItsLimit(benchmark::State& state) {
  Loan loan;
  loan.PeriodsPerYear = -1;
  loan.Nyears = 0.998;
  loan.InitialPrincipal = 750;
  loan.Payment = -1000;
  if (!rate_solution(loan, RateMode::normal).step_limit_reached) state.SkipWithError("the iteration settled");
  for (auto _ : state) benchmark::DoNotOptimize(rate_solution(loan, RateMode::normal));
}
BENCHMARK(BM_RateIterationAtItsLimit);

void BM_AmortizationTable(benchmark::State& state) {
  Loan loan = solved_defaults();
  loan.Nyears = 1;
  loan.PeriodsPerYear = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(amortization_table_text(loan));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AmortizationTable)->Arg(360)->Arg(kMostTableLines)->Unit(benchmark::kMillisecond);

}  // namespace
