// Results beyond the double range: every command that can overflow leaves
// the infinities its formula gives, with their signs, and a part that the
// formula makes 0 or finite stays so; never a NaN from finite operands.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A part whose value is finite and beside the point.
constexpr double kAnyFinite = std::numeric_limits<double>::quiet_NaN();

struct OverflowCase {
  const char* command;
  std::vector<Complex> operands;  // x, y, z
  std::vector<Complex> results;   // x (and y, z for the three-operand commands)
};

std::ostream& operator<<(std::ostream& os, const OverflowCase& c) {
  os << c.command;
  for (Complex v : c.operands) os << " " << v;
  return os;
}

bool part_matches(double got, double want) {
  if (std::isnan(want)) return std::isfinite(got);
  return got == want;
}

class OverflowResults : public ::testing::TestWithParam<OverflowCase> {
 protected:
  void SetUp() override {
    reset_calc_state();
    use_keyboard(std::make_unique<ScriptKeyboard>());
    ASSERT_TRUE(allocate_arrays(10, 10));
  }
};

TEST_P(OverflowResults, AreTheInfinitiesOfTheFormula) {
  const OverflowCase& c = GetParam();
  for (std::size_t i = 0; i < c.operands.size(); ++i) calc.stack.set(i, c.operands[i]);
  ASSERT_EQ(run_math_command(c.command), MathOutcome::kDone);
  for (std::size_t i = 0; i < c.results.size(); ++i) {
    const Complex got = calc.stack[static_cast<int>(i)], want = c.results[i];
    EXPECT_TRUE(part_matches(got.real(), want.real()) && part_matches(got.imag(), want.imag()))
        << "entry " << i << ": got " << got << ", want " << want;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverflowResults,
    ::testing::Values(
        // pow: (−1e300)^2.5 = 1e750·i, (1e300 + 1e300i)^1.5, (1 + i)^32769 = 2^16384.5·e^(iπ/4)
        OverflowCase{"pow", {{2.5, 0}, {-1e300, 0}}, {{0, kInf}}},
        OverflowCase{"pow", {{1.5, 0}, {1e300, 1e300}}, {{kInf, kInf}}},
        OverflowCase{"pow", {{32769, 0}, {1, 1}}, {{kInf, kInf}}},
        OverflowCase{"pow", {{32768, 0}, {1, 1}}, {{kInf, 0}}},
        OverflowCase{"pow", {{2000, 0}, {2, 1}}, {{-kInf, -kInf}}},
        OverflowCase{"pow", {{500, 0}, {3, -4}}, {{kInf, kInf}}},
        OverflowCase{"pow", {{-8000, 0}, {0.5, 0.75}}, {{-kInf, -kInf}}},
        OverflowCase{"pow", {{-32768, 0}, {0.6, 0.3}}, {{kInf, -kInf}}},
        OverflowCase{"pow", {{400, 0}, {10, 10}}, {{kInf, 0}}},
        OverflowCase{"pow", {{2000.5, 0}, {-2, 0}}, {{0, kInf}}},
        OverflowCase{"pow", {{-2, 0}, {1e-300, 1e-300}}, {{0, -kInf}}},
        OverflowCase{"pow", {{2, 0}, {1e200, 1e-200}}, {{kInf, 2}}},
        OverflowCase{"pow", {{1000, 1}, {2, 0}}, {{kAnyFinite, kAnyFinite}}},
        OverflowCase{"pow", {{2000, 1}, {2, 0}}, {{kInf, kInf}}},
        OverflowCase{"pow", {{-1, 0}, {0, 0}}, {{kInf, 0}}},
        // The products and quotients: a part that cancels to 0 stays 0.
        OverflowCase{"*", {{1e200, 1e200}, {1e200, 1e200}}, {{0, kInf}}},
        OverflowCase{"*", {{1e300, -1e300}, {1e300, 1e300}}, {{kInf, 0}}},
        OverflowCase{"*", {{1e300, 1}, {1e300, 1}}, {{kInf, 2e300}}},
        OverflowCase{"sqr", {{1e200, 1e200}}, {{0, kInf}}},
        OverflowCase{"sqr", {{-1e300, 1}}, {{kInf, -2e300}}},
        OverflowCase{"/", {{1e-60, 1e-60}, {1e300, 1e300}}, {{kInf, 0}}},
        OverflowCase{"/", {{1e-60, 1e-60}, {1e300, 1e-300}}, {{kInf, -kInf}}},
        OverflowCase{"+", {{1e308, 1e308}, {1e308, 1e308}}, {{kInf, kInf}}},
        OverflowCase{"_", {{-1e308, 0}, {1e308, 0}}, {{kInf, 0}}},
        OverflowCase{"||", {{-1e300 + 1e285, 0}, {1e300, 0}}, {{-kInf, 0}}},
        // The exponential family: the signs of cos and sin of the imaginary part.
        OverflowCase{"exp", {{800, 0}}, {{kInf, 0}}}, OverflowCase{"exp", {{800, 2}}, {{-kInf, kInf}}},
        OverflowCase{"exp", {{800, -3}}, {{-kInf, -kInf}}}, OverflowCase{"cosh", {{800, 1}}, {{kInf, kInf}}},
        OverflowCase{"cosh", {{800, 0}}, {{kInf, 0}}}, OverflowCase{"sinh", {{-800, 2}}, {{kInf, kInf}}},
        OverflowCase{"sin", {{1, 800}}, {{kInf, kInf}}}, OverflowCase{"sin", {{0, 800}}, {{0, kInf}}},
        OverflowCase{"cos", {{1, 800}}, {{kInf, -kInf}}}, OverflowCase{"cos", {{0, 800}}, {{kInf, 0}}},
        // The network and power-factor commands.
        OverflowCase{
            "ytodelta", {{1e300, 0}, {1e300, 0}, {1e-300, 0}}, {{kAnyFinite, 0}, {kAnyFinite, 0}, {kInf, 0}}},
        OverflowCase{
            "deltatoy", {{1e300, 0}, {1e300, 0}, {-2e300 + 1e285, 0}}, {{-kInf, 0}, {-kInf, 0}, {kInf, 0}}},
        OverflowCase{"ptos", {{1e-50, 0}, {1e300, 0}}, {{1e300, kInf}}}));

// The angle of y^x, Im(x·ln y), beyond the double range: no double stands
// for it, so the parts of the power have no value unless its modulus is 0.
bool power_angle_beyond_range(Complex x, Complex y) {
  const Complex l = std::log(y);
  const double s = 0x1p-64;
  return std::fabs((x.real() * s) * l.imag() + (x.imag() * s) * l.real()) >= 0x1p+958;
}

// Finite operands of every size: no command that has an answer leaves a NaN.
// The formulas without a value are 0 to a purely imaginary power and a
// power whose angle lies beyond the double range.
TEST(OverflowResultsAnywhere, FiniteOperandsNeverGiveNoNumber) {
  reset_calc_state();
  use_keyboard(std::make_unique<ScriptKeyboard>());
  ASSERT_TRUE(allocate_arrays(10, 10));
  const char* commands[] = {"*",    "/",        "+",        "_",    "pow",  "||",   "ptos",
                            "stos", "ytodelta", "deltatoy", "sin",  "cos",  "tan",  "sinh",
                            "cosh", "tanh",     "asin",     "acos", "atan", "ln",   "log",
                            "db",   "exp",      "sqr",      "sqrt", "inv",  "dtoa", "rtoa"};
  std::mt19937_64 random(20250611);
  auto part = [&] {
    const int exponent = static_cast<int>(random() % 2046) - 1022;
    const double sign = random() % 2 ? 1.0 : -1.0;
    return random() % 8 == 0
               ? 0.0
               : sign * std::ldexp(1.0 + 0x1p-20 * static_cast<double>(random() % 1000000), exponent) * 0.5;
  };
  auto operand = [&] {
    Complex v{part(), part()};
    if (random() % 4 == 0)
      v = {std::trunc(std::ldexp(v.real(), -1000)) + static_cast<double>(random() % 2000), 0};
    return v;
  };
  int failures = 0;
  for (int round = 0; round < 4000 && failures < 10; ++round) {
    for (const char* command : commands) {
      const Complex x = operand(), y = operand(), z = operand();
      calc.stack.set(0, x);
      calc.stack.set(1, y);
      calc.stack.set(2, z);
      if (run_math_command(command) != MathOutcome::kDone) continue;
      const bool undefined =
          std::string(command) == "pow" &&
          ((y == Complex(0, 0) && x.real() == 0) || (y != Complex(0, 0) && power_angle_beyond_range(x, y)));
      for (int i = 0; i < 3 && !undefined; ++i) {
        if (!std::isnan(calc.stack[i].real()) && !std::isnan(calc.stack[i].imag())) continue;
        ADD_FAILURE() << command << " of x " << x << ", y " << y << ", z " << z << " left " << calc.stack[i]
                      << " in entry " << i;
        ++failures;
        break;
      }
    }
  }
}

}  // namespace
