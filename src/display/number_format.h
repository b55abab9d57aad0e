#pragma once
// The texts of numbers and complex values under the display settings
// (precision, number format, angle mode).

#include <string>

#include "core/complex.h"
#include "core/display_settings.h"

// v under `number_format` and `precision`: general, fixed or scientific.
std::string format_number(double v, const DisplaySettings& settings);
// "(re, im)".
std::string format_cartesian(Complex z, const DisplaySettings& settings);
// modulus " @ " angle unit; the angle always in fixed notation.
std::string format_polar(Complex z, const DisplaySettings& settings);

// The same rules with the settings given; precision is the count of decimal
// places (clamped to 1..13).
std::string format_real(double v, NumberFormat number_format, int precision);
