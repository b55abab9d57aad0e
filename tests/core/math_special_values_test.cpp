// The math commands at their special values: the guard at its threshold,
// the sides of the branch cuts, and the command words.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../math/special_values.h"
#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "core/division_guard.h"

namespace {

using special_values::kInf;
using special_values::kNan;
using special_values::same;
using special_values::ulp;

TEST(DivisionGuard, ThresholdIsInclusiveAndNotANumberIsRefused) {
  EXPECT_TRUE(guard_allows(Complex{1e-100, 0}));
  EXPECT_TRUE(guard_allows(Complex{0, -1e-100}));
  EXPECT_FALSE(guard_allows(Complex{std::nextafter(1e-100, 0.0), 0}));
  EXPECT_TRUE(guard_allows(Complex{8e-101, 6e-101}));  // modulus 1e-100
  EXPECT_FALSE(guard_allows(Complex{7e-101, 7e-101}));
  EXPECT_FALSE(guard_allows(Complex{0, 0}));
  EXPECT_FALSE(guard_allows(Complex{kNan, 1}));
  EXPECT_FALSE(guard_allows(Complex{kInf, kNan}));
  EXPECT_TRUE(guard_allows(Complex{kInf, 0}));
  EXPECT_TRUE(guard_allows(Complex{1e300, 1e300}));
  EXPECT_FALSE(guard_allows(kNan));
}

// The screen shows no sign of a zero, so no command may depend on it: every
// way of signing the zero parts of the operands gives the same result.
class ZeroSigns : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_calc_state();
    use_keyboard(std::make_unique<ScriptKeyboard>());
    ASSERT_TRUE(allocate_arrays(5, 5));
  }

  struct Outcome {
    std::optional<MathOutcome> outcome;
    Complex x, y, z;
  };

  Outcome run(const char* word, const std::vector<Complex>& operands) {
    clear_stack();
    for (std::size_t i = 0; i < operands.size(); ++i) calc.stack.set(i, operands[i]);
    std::optional<MathOutcome> o = run_math_command(word);
    return {o, calc.stack[0], calc.stack[1], calc.stack[2]};
  }

  static bool same_value(Complex a, Complex b) {
    return same(a.real(), b.real()) && same(a.imag(), b.imag());
  }

  // The operands with the zero parts chosen by the bits of signs made −0.
  static std::vector<Complex> signed_zeros(std::vector<Complex> operands, unsigned signs) {
    unsigned bit = 0;
    for (Complex& v : operands) {
      if (v.real() == 0.0) v.real((signs >> bit++) & 1 ? -0.0 : 0.0);
      if (v.imag() == 0.0) v.imag((signs >> bit++) & 1 ? -0.0 : 0.0);
    }
    return operands;
  }

  static unsigned zero_parts(const std::vector<Complex>& operands) {
    unsigned n = 0;
    for (Complex v : operands) n += (v.real() == 0.0) + (v.imag() == 0.0);
    return n;
  }

  void expect_independent_of_zero_signs(const char* word, const std::vector<Complex>& operands) {
    Outcome first = run(word, signed_zeros(operands, 0));
    for (unsigned signs = 1; signs < (1u << zero_parts(operands)); ++signs) {
      std::vector<Complex> variant = signed_zeros(operands, signs);
      Outcome o = run(word, variant);
      EXPECT_TRUE(o.outcome == first.outcome && same_value(o.x, first.x) && same_value(o.y, first.y) &&
                  same_value(o.z, first.z))
          << word << " of x = " << variant[0] << (variant.size() > 1 ? ", y = " : "")
          << (variant.size() > 1 ? variant[1] : Complex{}) << " gave " << o.x << " where all +0 gave "
          << first.x;
    }
  }
};

TEST_F(ZeroSigns, NoResultDependsOnTheSignOfAZeroPart) {
  // On and beside every cut: the negative reals, the reals beyond ±1, the
  // imaginary axis beyond ±i, and zero itself.
  const std::vector<Complex> values = {{-4, 0},  {2, 0},      {-2, 0},  {0, 2},    {0, -2}, {0.5, 0},
                                       {0, 0.5}, {-1e150, 0}, {1.5, 0}, {-0.3, 0}, {0, 0},  {3, -4}};
  const char* one_operand[] = {"sin", "cos", "tan", "sinh", "cosh", "tanh", "asin", "acos", "atan",
                               "ln",  "log", "db",  "exp",  "sqr",  "sqrt", "inv",  "dtoa", "rtoa"};
  for (const char* word : one_operand)
    for (Complex x : values) expect_independent_of_zero_signs(word, {x});
  for (const char* word : {"*", "/", "+", "_", "pow", "||", "ptos", "stos"})
    for (Complex x : values)
      for (Complex y : values) expect_independent_of_zero_signs(word, {x, y});
  for (const char* word : {"ytodelta", "deltatoy"})
    for (Complex x : values) expect_independent_of_zero_signs(word, {x, {2, 0}, {0, -3}});
}

struct CutCase {
  const char* word;
  Complex x, y;
  Complex want;  // the formula's value, exactly or correctly rounded
};

// On a cut each function gives its formula's value evaluated exactly with
// principal roots and logarithms (angles in (−π, π]); for the arc functions
// that is asin z = −i·ln(iz + √(1 − z²)), acos z = −i·ln(z + i·√(1 − z²)),
// atan z = (1/(2i))·ln((1 + iz)/(1 − iz)).
TEST_F(ZeroSigns, OnACutEachFunctionGivesItsFormulasValue) {
  const double kHalfPi = kPi / 2;
  const CutCase cases[] = {
      {"sqrt", {-4, -0.0}, {}, {0, 2}},
      {"sqrt", {-1, -0.0}, {}, {0, 1}},
      {"ln", {-4, -0.0}, {}, {1.3862943611198906, kPi}},
      {"ln", {-1, -0.0}, {}, {0, kPi}},
      {"log", {-1, -0.0}, {}, {0, 1.3643763538418414}},
      {"db", {-1, -0.0}, {}, {0, 27.287527076836827}},
      {"asin", {-4, -0.0}, {}, {-kHalfPi, 2.0634370688955603}},
      {"asin", {2, 0.0}, {}, {kHalfPi, -1.3169578969248168}},
      {"asin", {2, -0.0}, {}, {kHalfPi, -1.3169578969248168}},
      {"asin", {-2, 0.0}, {}, {-kHalfPi, 1.3169578969248168}},
      {"acos", {2, 0.0}, {}, {0, 1.3169578969248168}},
      {"acos", {2, -0.0}, {}, {0, 1.3169578969248168}},
      {"acos", {-2, -0.0}, {}, {kPi, -1.3169578969248168}},
      {"atan", {0.0, 2}, {}, {kHalfPi, 0.5493061443340549}},
      {"atan", {-0.0, 2}, {}, {kHalfPi, 0.5493061443340549}},
      {"atan", {-0.0, -2}, {}, {kHalfPi, -0.5493061443340549}},
      {"pow", {0.5, 0}, {-1, -0.0}, {0, 1}},
      {"pow", {0.5, 0}, {-1, 0.0}, {0, 1}},
      {"ptos", {2, 0.0}, {100, 0}, {13.397459621556136, 0}},
      {"stos", {2, 0.0}, {100, 0}, {26.794919243112272, 0}},
      {"stos", {2, -0.0}, {100, 0}, {26.794919243112272, 0}},
      {"ptos", {-2, -0.0}, {100, 0}, {186.60254037844388, 0}},
      {"stos", {-2, -0.0}, {100, 0}, {-373.20508075688775, 0}},
  };
  for (const CutCase& c : cases) {
    Outcome o = run(c.word, {c.x, c.y});
    EXPECT_NEAR(o.x.real(), c.want.real(), 2 * ulp(c.want.real()))
        << c.word << " of " << c.x << ", y " << c.y;
    EXPECT_NEAR(o.x.imag(), c.want.imag(), 2 * ulp(c.want.imag()))
        << c.word << " of " << c.x << ", y " << c.y;
  }
}

TEST(MathCommandWords, EveryWordIsKnownAndNothingElse) {
  reset_calc_state();
  use_keyboard(std::make_unique<ScriptKeyboard>());
  ASSERT_TRUE(allocate_arrays(5, 5));
  for (const char* word :
       {"*",   "/",   "+",   "_",    "pow",  "||",   "ptos", "stos", "ytodelta", "deltatoy",
        "sin", "cos", "tan", "sinh", "cosh", "tanh", "asin", "acos", "atan",     "ln",
        "log", "db",  "exp", "sqr",  "sqrt", "inv",  "dtoa", "rtoa"}) {
    clear_stack();
    calc.stack.set(0, {0.5, 0.25});
    calc.stack.set(1, {2, 1});
    calc.stack.set(2, {3, -1});
    EXPECT_TRUE(run_math_command(word)) << word;
    EXPECT_NE(calc.stack[0], Complex(0.5, 0.25)) << word << " left x as it was";
  }
  for (const char* word : {"", "swap", "sin ", " sin", "SIN", "sqrtx", "|", "-", "log10", "pow2"}) {
    calc.stack.set(0, {0.5, 0.25});
    EXPECT_FALSE(run_math_command(word)) << word;
    EXPECT_EQ(calc.stack[0], Complex(0.5, 0.25)) << word;
  }
}

}  // namespace
