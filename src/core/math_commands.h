#pragma once
// The commands that compute: arithmetic, powers, the network and phasor
// helpers, the elementary complex functions and the parts, angle and units of
// x; and the constants. Each is a row of the command table
// (app/command_table.h), which gives it its word.

enum class MathOutcome {
  kDone,
  kRefusedByGuard,  // the guarded value was too small; nothing changed
};

namespace math_command {

// Two operands: the result goes into x and y is dropped.
MathOutcome multiply();
MathOutcome divide();
MathOutcome add();
MathOutcome subtract();
MathOutcome power();
MathOutcome parallel();
MathOutcome real_power_to_complex();
MathOutcome apparent_power_to_complex();

// Three operands, replaced in place.
MathOutcome star_to_delta();
MathOutcome delta_to_star();

// One operand: x is replaced.
MathOutcome sine();
MathOutcome cosine();
MathOutcome tangent();
MathOutcome hyperbolic_sine();
MathOutcome hyperbolic_cosine();
MathOutcome hyperbolic_tangent();
MathOutcome arc_sine();
MathOutcome arc_cosine();
MathOutcome arc_tangent();
MathOutcome natural_log();
MathOutcome common_log();
MathOutcome decibels();
MathOutcome exponential();
MathOutcome square();
MathOutcome square_root();
MathOutcome inverse();
MathOutcome degrees_to_phasor();
MathOutcome radians_to_phasor();
MathOutcome change_sign();
MathOutcome conjugate();
MathOutcome real_part();
MathOutcome imaginary_part();
MathOutcome absolute_value();
// The angle of x: in radians, degrees, units of pi.
MathOutcome argument();
MathOutcome argument_in_degrees();
MathOutcome argument_in_pi_units();
// Both parts of x converted.
MathOutcome degrees_to_radians();
MathOutcome radians_to_degrees();

// The constants, pushed: pi and the square root of -1.
void push_pi();
void push_imaginary_unit();

}  // namespace math_command
