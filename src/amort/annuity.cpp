#include "amort/annuity.h"

#include <cmath>

namespace {

// While (|n| + 1)·|x| stays below this, each term of the series is at most a
// tenth of the one before, and the closed form would lose more digits to
// cancellation than the series loses to rounding.
constexpr double kSeriesReach = 0.1;
constexpr int kMostSeriesTerms = 40;
constexpr double kNegligible = 1e-17;

bool within_series_reach(double x, double n) { return (std::fabs(n) + 1) * std::fabs(x) < kSeriesReach; }

// g(x) = n + Σ_{k≥1} u_k·x^k with u_k = (-1)^k·C(n + k, k + 1), the binomial
// series of (1 + x)^-n divided by x; so g'(x) = Σ_{k≥1} k·u_k·x^(k-1).
// Terms are summed as u_k·x^(k-1), which leaves no division by x.
AnnuityGap series_gap(double x, double n, double a) {
  double term = -n * (n + 1) / 2;  // u_1
  double excess_over_x = 0;        // (g(x) - n) / x
  double slope = 0;
  for (int k = 1; k <= kMostSeriesTerms; ++k) {
    excess_over_x += term;
    slope += k * term;
    double next = -term * x * (n + k + 1) / (k + 2);
    if (std::fabs(next) <= kNegligible * std::fabs(excess_over_x)) break;
    term = next;
  }
  // n - a is exact when a is near n, which is when the gap is small.
  return {x * excess_over_x + (n - a), slope};
}

// The closed forms with (1 + x)^-n as exp(-n·ln(1 + x)):
// g'(x) = (n·(1 + x)^-n / (1 + x) - g(x)) / x.
AnnuityGap closed_gap(double x, double n, double a) {
  double log_growth = n * std::log1p(x);  // ln((1 + x)^n)
  double g = -std::expm1(-log_growth) / x;
  double discount = std::exp(-log_growth);  // (1 + x)^-n
  return {g - a, (n * discount / (1 + x) - g) / x};
}

}  // namespace

double annuity_factor(double r, double n) { return -std::expm1(-n * std::log1p(r)) / r; }

AnnuityGap annuity_gap(double x, double n, double a) {
  return within_series_reach(x, n) ? series_gap(x, n, a) : closed_gap(x, n, a);
}
