#pragma once
// The constants of the calculator's arithmetic.

#include "math/complex.h"

inline constexpr double kPi = 3.141592653589793;
inline constexpr Complex kImaginaryUnit{0.0, 1.0};
// Divisors, logarithm arguments and power factors below this are refused.
inline constexpr double kDivisorThreshold = 1e-100;
