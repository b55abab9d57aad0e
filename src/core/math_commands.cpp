/*
 * Implements each computing command on the shared calc stack. Operands are read through operand(),
 * which gives (0, 0) above the top of a short stack, and results are written through set_entry(),
 * which ignores positions the stack lacks. Two-operand commands write x and then drop y, the
 * network conversions overwrite x, y and z in place, and one-operand commands replace x. Guarded
 * commands test their guard before any write, so a refusal changes nothing. The functions in
 * math_command wrap these routines and each returns a MathOutcome.
 */
#include "core/math_commands.h"

#include <cmath>

#include "core/calc_state.h"
#include "core/division_guard.h"
#include "math/complex_arith.h"
#include "math/complex_power.h"
#include "math/network_math.h"
#include "math/power_factor.h"
#include "math/principal_functions.h"
#include "math/unit_phasor.h"

namespace {

// Operands above the top of a short stack count as (0, 0); nothing outside
// the stack is read or written.
Complex operand(int index) { return index < calc.stack_size() ? calc.stack[index] : Complex{}; }

// Writes go through ComplexStack::set, so each one is noted when the stack has a log. An index at
// or beyond the stack size writes nothing, which matches operand's (0, 0) reading.
void set_entry(int index, Complex v) {
  if (index < calc.stack_size()) calc.stack.set(static_cast<std::size_t>(index), v);
}

void replace_x(Complex v) { set_entry(0, v); }

// Two-operand commands leave their result in x and remove y.
void replace_x_and_y(Complex v) {
  // x takes the result before y is removed, so the drop works on the new x.
  replace_x(v);
  stack_drop_y();
}

// A guarded command either passes its guard or leaves everything as it was.
template <typename Act>
MathOutcome guarded(bool allowed, Act act) {
  // Returning before act runs means a refused command writes no entry and notes nothing in the
  // stack's log.
  if (!allowed) return MathOutcome::kRefusedByGuard;
  act();
  return MathOutcome::kDone;
}

// The commands that have no guard always get done.
template <void (*f)()>
MathOutcome unguarded() {
  f();
  return MathOutcome::kDone;
}

// e^(iθ), the unit phasor at θ radians, formed by scaling the imaginary unit.
Complex unit_phasor(double theta) { return std::exp(kImaginaryUnit * theta); }

// operand(1) is y and operand(0) is x, so the result is y × x. The same order holds for y / x, y +
// x, y − x and y ^ x below.
void multiply() { replace_x_and_y(accurate_multiply(operand(1), operand(0))); }

MathOutcome divide() {
  // Only the divisor x is guarded. For x = (3, 4), the modulus 5 is the value compared with
  // kDivisorThreshold.
  return guarded(guard_allows(operand(0)), [] { replace_x_and_y(accurate_divide(operand(1), operand(0))); });
}

void add() { replace_x_and_y(operand(1) + operand(0)); }
void subtract() { replace_x_and_y(operand(1) - operand(0)); }
void power() { replace_x_and_y(complex_power(operand(1), operand(0))); }

MathOutcome parallel() {
  // The guard is on the sum x + y, not on either operand. x and y are read once and captured by
  // reference, so the action uses the values the guard saw.
  Complex x = operand(0), y = operand(1);
  return guarded(guard_allows(x + y), [&] { replace_x_and_y(parallel_combination(x, y)); });
}

MathOutcome real_power_to_complex() {
  // This is guarded by x, and the conversion takes y first and x second.
  Complex x = operand(0), y = operand(1);
  return guarded(guard_allows(x), [&] { replace_x_and_y(power_from_real_power(y, x)); });
}

MathOutcome apparent_power_to_complex() {
  Complex x = operand(0), y = operand(1);
  return guarded(guard_allows(x), [&] { replace_x_and_y(power_from_apparent_power(y, x)); });
}

// Each part goes through set_entry, so on a stack shorter than three the parts above its top are
// dropped and the rest are still written.
void write_triple(const ComplexTriple& t) {
  set_entry(0, t.x);
  set_entry(1, t.y);
  set_entry(2, t.z);
}

MathOutcome star_to_delta_command() {
  Complex x = operand(0), y = operand(1), z = operand(2);
  // The guarded magnitude is derived from all three operands by star_guard_magnitude.
  return guarded(guard_allows(star_guard_magnitude(x, y, z)), [&] { write_triple(star_to_delta(x, y, z)); });
}

MathOutcome delta_to_star_command() {
  Complex x = operand(0), y = operand(1), z = operand(2);
  return guarded(guard_allows(delta_guard_magnitude(x, y, z)), [&] { write_triple(delta_to_star(x, y, z)); });
}

// One-operand commands: x is replaced by f(x).
template <Complex (*f)(Complex)>
MathOutcome apply() {
  // f is evaluated on x in full before x is written.
  replace_x(f(operand(0)));
  return MathOutcome::kDone;
}

// The same, refused when x is too small (logarithms and the inverse).
template <Complex (*f)(Complex)>
MathOutcome apply_guarded() {
  // The action reads x again, and nothing has written it since the guard read it.
  return guarded(guard_allows(operand(0)), [] { replace_x(f(operand(0))); });
}

Complex sine(Complex v) { return std::sin(v); }
Complex cosine(Complex v) { return std::cos(v); }
Complex tangent(Complex v) { return std::tan(v); }
Complex hyperbolic_sine(Complex v) { return std::sinh(v); }
Complex hyperbolic_cosine(Complex v) { return std::cosh(v); }
Complex hyperbolic_tangent(Complex v) { return std::tanh(v); }
// For x = (10, 0), the common logarithm is 1, which gives (20, 0).
Complex decibels(Complex v) { return 20.0 * principal_log10(v); }
Complex exponential(Complex v) { return std::exp(v); }
// The phasors take the angle from Re x alone; degrees are reduced exactly
// before they become radians.
Complex degrees_to_phasor(Complex v) { return unit_phasor_at_degrees(v.real()); }
Complex radians_to_phasor(Complex v) { return unit_phasor(v.real()); }
Complex negated(Complex v) { return -v; }
Complex conjugate(Complex v) { return std::conj(v); }
// From real_part through argument_in_pi_units, each result is real, with an imaginary part of 0.
Complex real_part(Complex v) { return {v.real(), 0.0}; }
Complex imaginary_part(Complex v) { return {v.imag(), 0.0}; }
// The modulus uses std::hypot, as the guard does.
Complex absolute_value(Complex v) { return {std::hypot(v.real(), v.imag()), 0.0}; }
Complex argument(Complex v) { return {principal_argument(v), 0.0}; }
// For x = (0, 1), the argument π/2 becomes 90.
Complex argument_in_degrees(Complex v) { return {180.0 * principal_argument(v) / kPi, 0.0}; }
Complex argument_in_pi_units(Complex v) { return {principal_argument(v) / kPi, 0.0}; }
// Both parts are scaled alike: (180, 90) becomes (π, π/2).
Complex degrees_to_radians(Complex v) { return {v.real() * kPi / 180.0, v.imag() * kPi / 180.0}; }
Complex radians_to_degrees(Complex v) { return {v.real() * 180.0 / kPi, v.imag() * 180.0 / kPi}; }

}  // namespace

// The unqualified names inside this namespace would be its own; the
// routines above are reached through the global namespace.
namespace math_command {

MathOutcome multiply() { return unguarded<::multiply>(); }
MathOutcome divide() { return ::divide(); }
MathOutcome add() { return unguarded<::add>(); }
MathOutcome subtract() { return unguarded<::subtract>(); }
MathOutcome power() { return unguarded<::power>(); }
MathOutcome parallel() { return ::parallel(); }
MathOutcome real_power_to_complex() { return ::real_power_to_complex(); }
MathOutcome apparent_power_to_complex() { return ::apparent_power_to_complex(); }
// These two routines carry a _command suffix because star_to_delta and delta_to_star already name
// the conversions they call.
MathOutcome star_to_delta() { return star_to_delta_command(); }
MathOutcome delta_to_star() { return delta_to_star_command(); }
MathOutcome sine() { return apply<::sine>(); }
MathOutcome cosine() { return apply<::cosine>(); }
MathOutcome tangent() { return apply<::tangent>(); }
MathOutcome hyperbolic_sine() { return apply<::hyperbolic_sine>(); }
MathOutcome hyperbolic_cosine() { return apply<::hyperbolic_cosine>(); }
MathOutcome hyperbolic_tangent() { return apply<::hyperbolic_tangent>(); }
// Routines that already have the Complex(Complex) signature are passed to apply directly, with no
// wrapper.
MathOutcome arc_sine() { return apply<principal_asin>(); }
MathOutcome arc_cosine() { return apply<principal_acos>(); }
MathOutcome arc_tangent() { return apply<principal_atan>(); }
MathOutcome natural_log() { return apply_guarded<principal_log>(); }
MathOutcome common_log() { return apply_guarded<principal_log10>(); }
MathOutcome decibels() { return apply_guarded<::decibels>(); }
MathOutcome exponential() { return apply<::exponential>(); }
MathOutcome square() { return apply<accurate_square>(); }
MathOutcome square_root() { return apply<principal_sqrt>(); }
MathOutcome inverse() { return apply_guarded<accurate_inverse>(); }
MathOutcome degrees_to_phasor() { return apply<::degrees_to_phasor>(); }
MathOutcome radians_to_phasor() { return apply<::radians_to_phasor>(); }
MathOutcome change_sign() { return apply<negated>(); }
MathOutcome conjugate() { return apply<::conjugate>(); }
MathOutcome real_part() { return apply<::real_part>(); }
MathOutcome imaginary_part() { return apply<::imaginary_part>(); }
MathOutcome absolute_value() { return apply<::absolute_value>(); }
MathOutcome argument() { return apply<::argument>(); }
MathOutcome argument_in_degrees() { return apply<::argument_in_degrees>(); }
MathOutcome argument_in_pi_units() { return apply<::argument_in_pi_units>(); }
MathOutcome degrees_to_radians() { return apply<::degrees_to_radians>(); }
MathOutcome radians_to_degrees() { return apply<::radians_to_degrees>(); }

// pi enters the stack as the real value (π, 0).
void push_pi() { stack_push({kPi, 0.0}); }
void push_imaginary_unit() { stack_push(kImaginaryUnit); }

}  // namespace math_command
