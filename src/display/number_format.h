#pragma once
// The texts of numbers and complex values under the display settings of the
// calculator state (precision, number format, angle mode).

#include <string>

#include "core/calc_state.h"
#include "core/complex.h"

// v under `number_format` and `precision`: general, fixed or scientific.
std::string format_number(double v);
// "(re, im)".
std::string format_cartesian(Complex z);
// modulus " @ " angle unit; the angle always in fixed notation.
std::string format_polar(Complex z);

// The same rules with the settings given; precision is the count of decimal
// places (clamped to 1..13).
std::string format_real(double v, NumberFormat number_format, int precision);
