// The options -m and -e, and the example macro files.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

// Folder of the example macro files, built from the source directory given at compile time, so
// these paths do not depend on the directory the tests write their own files into.
const std::string kExamples = std::string(PELMORA_SOURCE_DIR) + "/examples/";

// Reads only the first count entries of the keys array, in table order. A test can then compare
// which macros a load produced, and in what order, with a plain list of names.
std::vector<std::string> keys_of(const MacroTable& table) {
  std::vector<std::string> names;
  for (int i = 0; i < table.count; ++i)
    names.push_back(KeyCodeToName(table.keys[static_cast<std::size_t>(i)]));
  return names;
}

class MacroFileOptions : public ::testing::Test {
 protected:
  // a.mac holds two macros, f1 and f2, separated by an empty line; b.mac holds one, on @b. With
  // these two distinct files a test can tell which option's file was read.
  void SetUp() override {
    write_bytes("a.mac", "f1 1;\n\nf2 2;\n");
    write_bytes("b.mac", "@b 42;\n");
  }
  ScratchDir dir;
};

// Any of -m, -e, /M or -E loads the file named after it; only the first such option counts. In
// {"-eb.mac", "-ma.mac"} the table comes from b.mac. A non-macro option such as -a20:50 does not
// use up that turn. A missing file still uses it up: {"-mmissing.mac", "-ma.mac"} ends with an
// empty table and no file name.
TEST_F(MacroFileOptions, OnlyTheFirstMacroOptionIsActedOn) {
  struct OptionCase {
    std::vector<std::string> options;
    std::string file_name;
    std::vector<std::string> keys;
  };
  const OptionCase cases[] = {
      {{"-ma.mac"}, "a.mac", {"f1", "f2"}},
      {{"-ea.mac"}, "a.mac", {"f1", "f2"}},
      {{"/Ma.mac"}, "a.mac", {"f1", "f2"}},
      {{"-Ea.mac"}, "a.mac", {"f1", "f2"}},
      {{"-ma.mac", "-eb.mac"}, "a.mac", {"f1", "f2"}},
      {{"-eb.mac", "-ma.mac"}, "b.mac", {"@b"}},
      {{"-ma.mac", "-mb.mac"}, "a.mac", {"f1", "f2"}},
      {{"-a20:50", "-mb.mac", "-a30:60"}, "b.mac", {"@b"}},
      {{"-mmissing.mac"}, "", {}},
      {{"-emissing.mac"}, "", {}},
      {{"-mmissing.mac", "-ma.mac"}, "", {}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    Session s(c.options);
    // No keys are typed, so run ends false once the keys run out; only the table the option left
    // is checked.
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.table().file_name, c.file_name);
    EXPECT_EQ(keys_of(s.table()), c.keys);
    // Both a freshly loaded table and the empty table left by a missing file count as saved.
    EXPECT_EQ(s.table().saved, true);
  }
}

// Each body starts with a comment closed by '$', so only the text after the last '$' is compared.
TEST_F(MacroFileOptions, TheWorkedExampleFileLoads) {
  Session s({"-m" + kExamples + "worked_example.mac"});
  EXPECT_FALSE(s.run());
  EXPECT_EQ(keys_of(s.table()), (std::vector<std::string>{"f1", "@n", "@d", "@f"}));
  const std::string f1 = body_of(s.table(), "f1");
  // @n, @d and @f end by storing into registers 0, 1 and 2 (>0, >1, >2). f1 then recalls them and
  // forms register 0 / register 1 * register 2, the help's expression.
  EXPECT_EQ(f1.substr(f1.rfind('$') + 1), "{@n}{@d}{@f}<0\n<1\n/<2\n*");
  const std::string n = body_of(s.table(), "@n");
  EXPECT_EQ(n.substr(n.rfind('$') + 1), "39\n1.2,-1.4*4d2.3*pi\n3/sin\n+>0\nclearstack\n");
  const std::string d = body_of(s.table(), "@d");
  EXPECT_EQ(d.substr(d.rfind('$') + 1), "1000,4900\n4000r-.3_>1\nclearstack\n");
  const std::string f = body_of(s.table(), "@f");
  EXPECT_EQ(f.substr(f.rfind('$') + 1), "2,-4\nexp\n>2\nclearstack\n");
  // The three calls form no cycle, so no circular-call message may appear.
  EXPECT_EQ(s.text().find("Circular"), std::string::npos);
}

TEST_F(MacroFileOptions, TheConstantsFileLoads) {
  Session s({"-m" + kExamples + "constants.mac"});
  EXPECT_FALSE(s.run());
  EXPECT_EQ(keys_of(s.table()), (std::vector<std::string>{"@k", "@t", "@c", "@h", "@q"}));
  EXPECT_EQ(body_of(s.table(), "@k"), "$Boltzman's constant$1.38066e-23");
  // @t divides the value of @k by that of @q: Kelvin per eV.
  EXPECT_EQ(body_of(s.table(), "@t"), "$ Kelvin per eV ${@k}\n{@q}/");
  EXPECT_EQ(body_of(s.table(), "@c"), "$Speed of light$2.99792e8");
  EXPECT_EQ(body_of(s.table(), "@h"), "$Planck's constant (hbar)$1.05458e-34");
  EXPECT_EQ(body_of(s.table(), "@q"), "$Electronic charge$1.60218e-19");
}

// The example expression of the help, computed here on its own:
// (39 (1.2 - 1.4i) (4 at 2.3 degrees) + sin(pi/3)) / ((1000 + 4900i) - (4000 at -0.3 radians)) * exp(2 - 4i)
std::complex<double> example_expression() {
  using C = std::complex<double>;
  const double pi = std::acos(-1.0);
  // The 4d2.3 in @n is polar form in degrees, hence 2.3 * pi / 180. The 3/sin after pi there is
  // sin(pi/3).
  const C numerator = 39.0 * C(1.2, -1.4) * std::polar(4.0, 2.3 * pi / 180) + std::sin(C(pi / 3));
  // 4000r-.3 in @d is polar form in radians, so -0.3 goes to polar unchanged.
  const C denominator = C(1000, 4900) - std::polar(4000.0, -0.3);
  return numerator / denominator * std::exp(C(2, -4));
}

// The tolerance scales with the result's magnitude, so a different order of rounding in the
// calculator still passes. It reads x from the calculator state the session just left.
void expect_example_result() {
  const std::complex<double> want = example_expression();
  EXPECT_NEAR(calc.stack[0].real(), want.real(), 1e-12 * std::abs(want));
  EXPECT_NEAR(calc.stack[0].imag(), want.imag(), 1e-12 * std::abs(want));
}

// These play macros and so need macro playback; the example also needs the
// math commands.
TEST_F(MacroFileOptions, TheWorkedExampleComputesTheExpression) {
  {
    Session s({"-m" + kExamples + "worked_example.mac"});
    s.type("<f1>");
    s.run();
    expect_example_result();
  }
  {
    // -e needs no key typed: it starts f1, the file's first macro, by itself.
    Session s({"-e" + kExamples + "worked_example.mac"});
    s.run();
    expect_example_result();
  }
}

// -e starts the first macro of the file whatever its key: f13, a key after a leading blank, or a
// key used twice. x is always 42, never 7.
TEST_F(MacroFileOptions, DashEStartsTheFirstMacroWhateverItsKey) {
  struct StartCase {
    const char* file;
    double x;
  };
  const StartCase cases[] = {
      {"f1 42;\n\nf2 7;", 42},   {"f13 42;\n\nf2 7;", 42}, {" f13 42;\n\nf2 7;", 42},
      {"f13 42;\n\nf14 7;", 42}, {"f2 42;\n\nf2 7;", 42},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.file);
    write_bytes("first.mac", c.file);
    Session s({"-efirst.mac"});
    s.run();
    EXPECT_EQ(calc.stack[0], Complex(c.x, 0));
  }
}

TEST_F(MacroFileOptions, TheConstantsPlay) {
  Session s({"-e" + kExamples + "constants.mac"});
  // @k, the first macro, leaves its number on the entry line like a typed one.
  s.type("<enter>");
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(1.38066e-23, 0));
  Session t({"-m" + kExamples + "constants.mac"});
  t.type("<@t>");
  t.run();
  // k / q is about 8.6e-5, so an absolute tolerance of 1e-15 still checks about ten digits.
  EXPECT_NEAR(calc.stack[0].real(), 1.38066e-23 / 1.60218e-19, 1e-15);
}

// -m only loads, so x stays 0. A later -e is not acted on, so @b's 42 never reaches the stack.
TEST_F(MacroFileOptions, DashMStartsNothingAndALaterDashEIsIgnored) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-mb.mac"}, {"-mb.mac", "-eb.mac"}}) {
    SCOPED_TRACE(::testing::PrintToString(options));
    Session s(options);
    s.run();
    EXPECT_EQ(calc.stack[0], Complex(0, 0));
  }
}

}  // namespace
