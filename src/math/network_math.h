#pragma once
// Impedance networks: two impedances in parallel and the star-delta
// transformations. The parallel combination is worked out in integers
// (exact_complex.h), the transformations on mantissas and exponents
// (scaled_complex.h), so operands near either end of the double range give
// finite results wherever the true result is finite.

#include "math/complex.h"

struct ComplexTriple {
  Complex x;
  Complex y;
  Complex z;
};

// x·y/(x + y), each part rounded once from the exact value.
Complex parallel_combination(Complex x, Complex y);

// With S = x·y + y·z + z·x: (S/x, S/y, S/z). S is summed from exact products.
ComplexTriple star_to_delta(Complex x, Complex y, Complex z);
// |x·y·z|, without overflow or underflow on the way.
double star_guard_magnitude(Complex x, Complex y, Complex z);

// With T = x + y + z: (y·z/T, z·x/T, x·y/T).
ComplexTriple delta_to_star(Complex x, Complex y, Complex z);
// |x + y + z|, the sum rounded once.
double delta_guard_magnitude(Complex x, Complex y, Complex z);
