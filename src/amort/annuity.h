#pragma once
// The annuity factor g(x) = (1 - (1 + x)^-n) / x, what one unit paid at the
// end of each of n periods is worth today at the rate x per period, evaluated
// so that a tiny rate keeps all its digits: 1 + x would round most of them
// away (at 1e-10 % a year the payment on 120,000 over 120 months came out
// 1,000.80 instead of 1,000.00).

// g(r) for a rate per period r other than zero.
double annuity_factor(double r, double n);

// What Newton's method on g(x) = a needs at the estimate x: g(x) - a and the
// slope g'(x). Near x = 0, where g(x) is close to n and the formulas above
// would cancel, both come from the power series of g.
struct AnnuityGap {
  double gap = 0;    // g(x) - a
  double slope = 0;  // g'(x)
};

AnnuityGap annuity_gap(double x, double n, double a);
