#pragma once
// Complex multiplication and division that keep every digit the operands
// allow. The textbook forms lose a component entirely when its two products
// nearly cancel, and overflow or underflow in re² + im² long before the
// quotient itself leaves the double range.

#include "math/complex.h"

// u·v, each component within about one ulp, also under cancellation.
Complex accurate_multiply(Complex u, Complex v);
// u·u.
Complex accurate_square(Complex u);
// n / d, each component nearly correctly rounded. d must not be zero.
Complex accurate_divide(Complex n, Complex d);
// 1 / d.
Complex accurate_inverse(Complex d);
