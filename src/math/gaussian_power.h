#pragma once
// Integer powers of a complex double, each part rounded once from a value
// worked out in integers (exact_complex.h): every part as good as a double
// allows (within an ulp and a half), however far below the other it lies
// and however much cancels on the way: (1 + i)^4 is −4, not −4 + 5e-16·i.
//
// Short powers are exact. Longer ones keep their integers to a fixed number
// of bits after each product, which bounds the time (a 32,768-bit power
// would take milliseconds): first 128 bits more than the base has (at
// least 256), where a bound on what was cut off shows every part to be
// right; else 2,144 bits, enough for every part of a power whose modulus is
// a finite double. A part of a power that overflows can then be off where
// it lies below 2^-1000 of the modulus.

#include <optional>

#include "math/complex.h"

// base^n where its integers stay short (4,096 bits), each part rounded once
// from the exact value; empty for longer ones. The base must be finite and
// not zero.
std::optional<Complex> short_gaussian_power(Complex base, int n);
// base^n for |n| ≤ 2^15 and a finite base that is not zero.
Complex long_gaussian_power(Complex base, int n);
// The largest n that long_gaussian_power takes.
inline constexpr int kLargestGaussianPower = 1 << 15;
