#pragma once
// Complex power from a power factor x = cos φ: from the real power
// (y·(1 + i·tan φ)) or from the magnitude of the complex power
// (y·(x + i·sin φ)), φ = acos x.
//
// sin φ is formed as √(1 − x)·√(1 + x): equal to sin(acos x), the principal
// √(1 − x²), also on the cuts (a zero part of x counts as +0, and a real x
// beyond ±1 gives i·√(x² − 1)), and free of the error of rounding acos x
// first, which for a small x would leave tan φ with hardly a correct digit.
// Both commands then use e^(iφ) = x + i·sin φ, since 1 + i·tan φ = e^(iφ)/x.

#include "math/complex.h"

Complex sin_of_acos(Complex x);
// x + i·sin(acos x), without cancellation also where x + i·sin φ is small.
Complex phasor_of_acos(Complex x);
Complex power_from_real_power(Complex real_power, Complex power_factor);
Complex power_from_apparent_power(Complex apparent_power, Complex power_factor);
