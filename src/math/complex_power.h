#pragma once
// y to the power x, exp(x·ln y) with the principal logarithm, accurate to a
// few ulp of the modulus while |x·ln y| stays below about a thousand.

#include "math/complex.h"

// Special values: 0 to a power with Re x > 0 is 0; 0 to the power 0 is 1; 0
// to a power with Re x < 0 is (inf, 0); 0 to a purely imaginary power has no
// limit and gives (nan, nan). A real base to a real power (the base positive
// or the power an integer) is real, its imaginary part exactly 0. A zero
// part of either operand counts as +0: a negative real base has angle π, and
// a part of a power of a base on an axis that is exactly 0 comes out so
// ((−1)^0.5 is exactly i).
// Integer powers up to 2^15 come out with every part within an ulp and a
// half (gaussian_power.h), in well under a millisecond. A result beyond the
// double range has the infinities of the formula, never a NaN: (−1e300)^2.5
// is (0, inf); a part that the formula leaves in range keeps its value:
// (1e300 + 1e-300·i)^1.5 is (inf, 1.5e-150).
Complex complex_power(Complex base, Complex exponent);
