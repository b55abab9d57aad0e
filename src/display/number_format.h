#pragma once
// The texts of numbers and complex values under the display settings
// (precision, number format, angle mode).

#include <string>

#include "core/display_settings.h"
#include "math/complex.h"

// The settings that the texts of values read.
struct NumberStyle {
  NumberFormat number_format = NumberFormat::kGeneral;
  int precision = 3;
  AngleMode angle_mode = AngleMode::kDegrees;
};
NumberStyle number_style(const DisplaySettings& settings);

// v under `number_format` and `precision`: general, fixed, scientific or
// engineering.
std::string format_number(double v, const DisplaySettings& settings);
// "(re, im)".
std::string format_cartesian(Complex z, const DisplaySettings& settings);
// modulus " @ " angle unit; the angle in fixed notation at the precision,
// whatever the number format.
std::string format_polar(Complex z, const DisplaySettings& settings);
// The same texts under the style given.
std::string cartesian_text(Complex z, const NumberStyle& style);
std::string polar_text(Complex z, const NumberStyle& style);

// The same rules with the settings given; precision (clamped to 1..13) is the
// count of decimal places, or of significant digits in engineering notation.
std::string format_real(double v, NumberFormat number_format, int precision);
