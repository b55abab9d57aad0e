#pragma once
// The guard of the commands that divide, take a logarithm or use a power
// factor: they run only when the magnitude of the guarded value is at least
// kDivisorThreshold. A magnitude that is not a number is refused too.

#include "math/complex.h"

bool guard_allows(double magnitude);
// By the modulus of value; refused when either part is not a number.
bool guard_allows(Complex value);
