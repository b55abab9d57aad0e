// Accuracy of the math commands against true results worked out with mpmath
// (data/gen_math_reference.py writes data/math_reference.txt). Each case runs
// the command on a real stack and measures the error of what it leaves in
// units in the last place of the true result.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"

namespace {

struct TrueValue {
  double re_hi, re_lo, im_hi, im_lo;
};

struct ReferenceCase {
  std::string command;
  std::vector<Complex> operands;  // x, y, z
  std::vector<TrueValue> results;
  std::string text;
};

double read_hex(std::istringstream& in) {
  std::string word;
  in >> word;
  return std::strtod(word.c_str(), nullptr);
}

ReferenceCase parse_case(const std::string& line) {
  ReferenceCase c;
  c.text = line;
  std::size_t bar1 = line.find(" | ");  // the command || holds bars itself
  std::size_t bar2 = line.find(" | ", bar1 + 1);
  std::istringstream head(line.substr(0, bar1));
  head >> c.command;
  std::istringstream ops(line.substr(bar1 + 3, bar2 - bar1 - 3));
  std::istringstream res(line.substr(bar2 + 3));
  while (ops >> std::ws && !ops.eof()) {
    double re = read_hex(ops);
    double im = read_hex(ops);
    c.operands.emplace_back(re, im);
  }
  while (res >> std::ws && !res.eof()) {
    TrueValue t{};
    t.re_hi = read_hex(res);
    t.re_lo = read_hex(res);
    t.im_hi = read_hex(res);
    t.im_lo = read_hex(res);
    c.results.push_back(t);
  }
  return c;
}

const std::vector<ReferenceCase>& reference_cases() {
  static const std::vector<ReferenceCase> cases = [] {
    std::vector<ReferenceCase> all;
    std::ifstream in(PELMORA_SOURCE_DIR "/tests/core/data/math_reference.txt");
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#') all.push_back(parse_case(line));
    return all;
  }();
  return cases;
}

double ulp_of(double v) {
  v = std::fabs(v);
  if (v < DBL_MIN) return std::numeric_limits<double>::denorm_min();
  return std::ldexp(1.0, std::ilogb(v) - 52);
}

// The error of one part, (got − hi) − lo, in ulp of the true part.
double part_error(double got, double hi, double lo) {
  if (!std::isfinite(got)) return INFINITY;
  return std::fabs((got - hi) - lo) / ulp_of(hi);
}

enum class Measure { kEachPart, kModulus };

double error_in_ulp(Measure m, Complex got, const TrueValue& t) {
  if (m == Measure::kEachPart)
    return std::max(part_error(got.real(), t.re_hi, t.re_lo), part_error(got.imag(), t.im_hi, t.im_lo));
  if (!std::isfinite(got.real()) || !std::isfinite(got.imag())) return INFINITY;
  double d = std::hypot((got.real() - t.re_hi) - t.re_lo, (got.imag() - t.im_hi) - t.im_lo);
  return d / ulp_of(std::hypot(t.re_hi, t.im_hi));
}

struct Bound {
  const char* command;
  Measure measure;
  double ulp;
};

std::ostream& operator<<(std::ostream& os, const Bound& b) { return os << b.command; }

// Test names cannot hold the operator characters.
std::string test_name(const ::testing::TestParamInfo<Bound>& info) {
  static const std::map<std::string, std::string> names{
      {"+", "add"}, {"_", "subtract"}, {"*", "multiply"}, {"/", "divide"}, {"||", "parallel"}};
  auto it = names.find(info.param.command);
  return it != names.end() ? it->second : std::string(info.param.command);
}

class MathAccuracy : public ::testing::TestWithParam<Bound> {
 protected:
  void SetUp() override {
    reset_calc_state();
    // No keys: a refusal would wait for one and end the case with an exception.
    use_keyboard(std::make_unique<ScriptKeyboard>());
    ASSERT_TRUE(allocate_arrays(10, 10));
  }

  // Runs the command on the case's operands; the entries it leaves in x (and
  // y, z for the three-operand commands).
  std::vector<Complex> run(const ReferenceCase& c) {
    clear_stack();
    for (std::size_t i = 0; i < c.operands.size(); ++i) calc.stack.set(i, c.operands[i]);
    EXPECT_TRUE(run_math_command(c.command));
    std::vector<Complex> out(calc.stack.begin(), calc.stack.begin() + c.results.size());
    return out;
  }
};

TEST_P(MathAccuracy, StaysWithinItsBound) {
  const Bound& bound = GetParam();
  int cases = 0, failures = 0;
  double worst = 0.0;
  std::string worst_case;
  for (const ReferenceCase& c : reference_cases()) {
    if (c.command != bound.command) continue;
    ++cases;
    std::vector<Complex> got;
    try {
      got = run(c);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "refused: " << c.text;
      continue;
    }
    double err = 0.0;
    for (std::size_t i = 0; i < got.size(); ++i)
      err = std::max(err, error_in_ulp(bound.measure, got[i], c.results[i]));
    if (!(err <= bound.ulp) && ++failures <= 5)
      ADD_FAILURE() << err << " ulp: " << c.text << "\n  got " << got[0];
    if (!(err <= worst)) {
      worst = err;
      worst_case = c.text;
    }
  }
  ASSERT_GT(cases, 0) << "no reference data for " << bound.command;
  std::cout << "  " << bound.command << ": worst " << worst << " ulp over " << cases << " cases\n";
  EXPECT_EQ(failures, 0) << "worst " << worst << " ulp: " << worst_case;
}

// Each part is judged on its own wherever that can be asked: a part far below
// the modulus is still an ordinary double that the command must keep.
INSTANTIATE_TEST_SUITE_P(
    Commands, MathAccuracy,
    ::testing::Values(Bound{"+", Measure::kEachPart, 0.5}, Bound{"_", Measure::kEachPart, 0.5},
                      Bound{"*", Measure::kEachPart, 2.0}, Bound{"sqr", Measure::kEachPart, 2.0},
                      Bound{"/", Measure::kEachPart, 2.5}, Bound{"inv", Measure::kEachPart, 2.5},
                      Bound{"||", Measure::kEachPart, 1.0}, Bound{"pow", Measure::kEachPart, 4.0},
                      Bound{"sqrt", Measure::kEachPart, 2.5}, Bound{"ln", Measure::kEachPart, 2.5},
                      Bound{"exp", Measure::kEachPart, 2.5}, Bound{"sin", Measure::kEachPart, 2.5},
                      Bound{"cos", Measure::kEachPart, 2.5}, Bound{"sinh", Measure::kEachPart, 2.5},
                      Bound{"cosh", Measure::kEachPart, 2.5}, Bound{"asin", Measure::kEachPart, 3.5},
                      Bound{"acos", Measure::kEachPart, 3.5}, Bound{"atan", Measure::kEachPart, 3.5},
                      Bound{"log", Measure::kEachPart, 3.5}, Bound{"db", Measure::kEachPart, 3.5},
                      Bound{"tan", Measure::kEachPart, 4.5}, Bound{"tanh", Measure::kEachPart, 4.5},
                      Bound{"dtoa", Measure::kEachPart, 1.0}, Bound{"rtoa", Measure::kEachPart, 1.0},
                      Bound{"ptos", Measure::kModulus, 4.0}, Bound{"stos", Measure::kModulus, 4.0},
                      Bound{"ytodelta", Measure::kModulus, 4.0}, Bound{"deltatoy", Measure::kModulus, 4.0}),
    test_name);

}  // namespace
