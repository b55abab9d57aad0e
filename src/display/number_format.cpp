#include "display/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "display/decimal_digits.h"
#include "math/math_constants.h"

namespace {

constexpr int kMinPrecision = 1;
constexpr int kMaxPrecision = 13;
// The digits the scientific form reads at the highest precision.
constexpr int kFirstDigits = kMaxPrecision + 2;

// "5", "5.25": drops trailing zeros of the decimals, and the point with them.
std::string join_decimals(std::string integer_part, std::string decimals) {
  decimals.erase(decimals.find_last_not_of('0') + 1);
  if (decimals.empty()) return integer_part;
  return integer_part + "." + decimals;
}

std::string fixed_text(DecimalDigits d, int precision) {
  // Below one unit of the last place nothing shows, and it is not rounded up.
  if (d.exponent + precision < 0) return "0";
  round_half_up(d, d.exponent + precision + 1);
  if (d.exponent < 0) {
    return join_decimals("0", std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits);
  }
  const auto integer_digits = static_cast<std::size_t>(d.exponent) + 1;
  return join_decimals(d.digits.substr(0, integer_digits), d.digits.substr(integer_digits));
}

std::string exponent_text(int exponent) {
  std::string text = exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';  // at least two exponent digits
  return text += std::to_string(magnitude);
}

std::string scientific_text(DecimalDigits d, int precision) {
  round_half_up(d, precision + 1);
  d.digits.resize(static_cast<std::size_t>(precision) + 1);  // a carry adds a digit
  return join_decimals(d.digits.substr(0, 1), d.digits.substr(1)) + exponent_text(d.exponent);
}

// The SI prefixes of 10^-24 to 10^24 by power of 1000, none in the middle;
// micro is 'u' so that every prefix is one character.
constexpr std::string_view kPrefixes = "yzafpnum kMGTPEZY";
constexpr int kNoPrefix = 8;

// The power of 1000 whose mantissa for 10^exponent lies in 1 to below 1000.
int thousands_group(int exponent) { return exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3); }

// `precision` significant digits; the exponent after rounding picks the
// prefix, so 999.95 at four digits becomes 1k.
std::string engineering_text(DecimalDigits d, int precision) {
  round_half_up(d, precision);
  d.digits.resize(static_cast<std::size_t>(precision));  // a carry adds a digit
  const int group = thousands_group(d.exponent);
  const int mantissa_exponent = d.exponent - 3 * group;  // 0, 1 or 2
  const auto integer_digits = static_cast<std::size_t>(mantissa_exponent) + 1;
  if (d.digits.size() < integer_digits) d.digits.append(integer_digits - d.digits.size(), '0');
  std::string text = join_decimals(d.digits.substr(0, integer_digits), d.digits.substr(integer_digits));
  const int prefix = group + kNoPrefix;
  if (prefix < 0 || prefix >= static_cast<int>(kPrefixes.size())) return text + exponent_text(3 * group);
  if (prefix != kNoPrefix) text += kPrefixes[static_cast<std::size_t>(prefix)];
  return text;
}

// Rounding at the last decimal place reads the digit after it.
int fixed_digits_read(int exponent, int precision) { return exponent + precision + 2; }

std::string fixed_text_of(double magnitude, DecimalDigits d, int precision) {
  const int needed = fixed_digits_read(d.exponent, precision);
  if (needed > kFirstDigits) d = leading_decimal_digits(magnitude, needed);
  return fixed_text(d, precision);
}

std::string magnitude_text(double magnitude, NumberFormat number_format, int precision) {
  // Enough digits for the scientific form and for fixed forms of values
  // below 10^(kFirstDigits - precision - 2); larger fixed forms ask again.
  const DecimalDigits d = leading_decimal_digits(magnitude, kFirstDigits);
  if (number_format == NumberFormat::kFixed) return fixed_text_of(magnitude, d, precision);
  if (number_format == NumberFormat::kScientific) return scientific_text(d, precision);
  if (number_format == NumberFormat::kEngineering) return engineering_text(d, precision);
  // General: the notation follows the exponent of the value before rounding.
  if (d.exponent >= -4 && d.exponent <= precision) return fixed_text_of(magnitude, d, precision);
  return scientific_text(d, precision);
}

double angle_in_unit(double theta, AngleMode angle_mode) {
  switch (angle_mode) {
    case AngleMode::kRadians: return theta;
    case AngleMode::kPiUnits: return theta / kPi;
    default: return 180.0 * theta / kPi;
  }
}

const char* unit_text(AngleMode angle_mode) {
  switch (angle_mode) {
    case AngleMode::kRadians: return " rad";
    case AngleMode::kPiUnits: return " pi rad";
    default: return " degrees";
  }
}

}  // namespace

std::string format_real(double v, NumberFormat number_format, int precision) {
  precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
  if (std::isnan(v)) return "nan";
  if (v == 0) return number_format == NumberFormat::kScientific ? "0e+00" : "0";
  const std::string sign = v < 0 ? "-" : "";
  if (std::isinf(v)) return sign + "inf";
  return sign + magnitude_text(std::fabs(v), number_format, precision);
}

NumberStyle number_style(const DisplaySettings& settings) {
  return {settings.number_format, settings.precision, settings.angle_mode};
}

std::string format_number(double v, const DisplaySettings& settings) {
  return format_real(v, settings.number_format, settings.precision);
}

std::string format_cartesian(Complex z, const DisplaySettings& settings) {
  return cartesian_text(z, number_style(settings));
}

std::string cartesian_text(Complex z, const NumberStyle& style) {
  std::string text = "(";
  text += format_real(z.real(), style.number_format, style.precision);
  text += ", ";
  text += format_real(z.imag(), style.number_format, style.precision);
  return text += ")";
}

std::string format_polar(Complex z, const DisplaySettings& settings) {
  return polar_text(z, number_style(settings));
}

std::string polar_text(Complex z, const NumberStyle& style) {
  // hypot cannot overflow for parts whose squares would.
  const double modulus = std::hypot(z.real(), z.imag());
  const double angle = angle_in_unit(principal_argument(z), style.angle_mode);
  // The angle is always fixed at the precision, in every number format: a
  // prefix on an angle (-500m degrees) reads as a unit of its own.
  return format_real(modulus, style.number_format, style.precision) + " @ " +
         format_real(angle, NumberFormat::kFixed, style.precision) + unit_text(style.angle_mode);
}
