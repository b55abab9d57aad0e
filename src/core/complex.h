#pragma once
// One complex number: two IEEE-754 doubles, real part first.

#include <complex>

using Complex = std::complex<double>;
