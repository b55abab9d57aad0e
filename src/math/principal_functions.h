#pragma once
// The elementary functions that have branch cuts, as principal values that
// do not depend on the sign of a zero part: a zero part counts as +0, and on
// a cut each function gives the exact value of its defining formula with
// principal square roots and logarithms (angles in (−π, π]):
//   asin z = −i·ln(i·z + √(1 − z²)),   acos z = −i·ln(z + i·√(1 − z²)),
//   atan z = (1/(2i))·ln((1 + i·z)/(1 − i·z)).
// On the real axis beyond 1 that is the value from below the axis for asin
// and acos (asin 2 = π/2 − 1.317i, acos 2 = 1.317i); everywhere else on a
// cut the library's value for a +0 part already is the formula's.

#include "math/complex.h"

Complex principal_sqrt(Complex z);
Complex principal_log(Complex z);
Complex principal_log10(Complex z);
Complex principal_asin(Complex z);
Complex principal_acos(Complex z);
Complex principal_atan(Complex z);
