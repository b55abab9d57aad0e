#pragma once
// The commands that compute: arithmetic, powers, the network and phasor
// helpers and the elementary complex functions. Each is an entry of the
// command table (app/command_table.h), which gives it its word.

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

}  // namespace math_command
