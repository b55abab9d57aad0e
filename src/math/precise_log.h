#pragma once
// The principal logarithm of a complex number in double-double precision, for
// the complex power: both ln|y| and arg y come out to about 100 bits, so that
// multiplying them by a large exponent keeps the result's last digits.

#include "math/complex.h"
#include "math/double_double.h"

struct PreciseComplexLog {
  DoubleDouble re;  // ln |y|
  DoubleDouble im;  // arg y, in [−π, π], its sign that of Im y (also for −0)
};

// y must be finite and not zero.
PreciseComplexLog precise_log(Complex y);

// ln s for a positive, finite, normal double-double s.
DoubleDouble precise_log_of_positive(DoubleDouble s);

// atan2(b, a) for finite (a, b) other than (0, 0).
DoubleDouble precise_atan2(double b, double a);
