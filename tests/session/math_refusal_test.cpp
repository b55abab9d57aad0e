// The guarded commands refuse a divisor, logarithm argument or power factor
// below 1e-100: a full-screen message, one key to end it, the stack untouched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct Refusal {
  const char* setup;    // keys that build the stack
  const char* command;  // keys that run the refused command
};

std::ostream& operator<<(std::ostream& os, const Refusal& r) { return os << r.setup << r.command; }

void expect_message_screen(const Session& s) {
  for (int row = 1; row <= 25; ++row) {
    std::string want;
    if (row == 11) want = "      ATTEMPT TO DEVIDE BY ZERO or some such thing";
    if (row == 14) want = "        OPERATION IGNORED";
    if (row == 17) want = "                   hit any key to continue...";
    EXPECT_EQ(s.line(row), want) << "row " << row;
  }
  EXPECT_EQ(s.screen().row(), 17);
  EXPECT_EQ(s.screen().column(), 46);
}

class GuardedCommand : public ::testing::TestWithParam<Refusal> {};

// The stack that the setup keys build.
std::vector<Complex> stack_after(const char* setup) {
  Session s;
  s.type(setup);
  s.run();
  return calc.stack;
}

TEST_P(GuardedCommand, ShowsTheMessageAndLeavesTheStackAlone) {
  const Refusal& r = GetParam();
  const std::vector<Complex> before = stack_after(r.setup);
  Session s;
  s.type(r.setup).type(r.command);
  EXPECT_FALSE(s.run());  // waiting for the key that ends the message
  expect_message_screen(s);
  EXPECT_EQ(calc.stack, before);
}

TEST_P(GuardedCommand, OneKeyEndsTheMessageAndIsUsedUp) {
  const Refusal& r = GetParam();
  const std::vector<Complex> before = stack_after(r.setup);
  Session s;
  s.type(r.setup).type(r.command).type("7<enter>");  // the Enter then duplicates x
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.line(14), "");
  EXPECT_EQ(calc.stack[0], before[0]);
  EXPECT_EQ(calc.stack[1], before[0]);
  EXPECT_EQ(calc.stack[2], before[1]);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GuardedCommand,
    ::testing::Values(Refusal{"3<enter>5<enter>0<enter>", "/"},
                      Refusal{"3<enter>5<enter>0,1e-101<enter>", "/"},
                      Refusal{"3<enter>5<enter>1e-101<enter>", "/"},
                      Refusal{"3<enter>5<enter>-7e-101,7e-101<enter>", "/"},  // modulus just below 1e-100
                      Refusal{"3<enter>1<enter>-1<enter>", "||<enter>"},
                      Refusal{"3<enter>0<enter>10<enter>10<enter>", "ytodelta<enter>"},
                      Refusal{"3<enter>1e-40<enter>1e-40<enter>1e-40<enter>", "ytodelta<enter>"},
                      Refusal{"3<enter>1<enter>2,1<enter>-3,-1<enter>", "deltatoy<enter>"},
                      Refusal{"3<enter>100<enter>0<enter>", "ptos<enter>"},
                      Refusal{"3<enter>100<enter>0<enter>", "stos<enter>"},
                      Refusal{"3<enter>0<enter>", "ln<enter>"}, Refusal{"3<enter>0<enter>", "log<enter>"},
                      Refusal{"3<enter>1e-101<enter>", "db<enter>"},
                      Refusal{"3<enter>0<enter>", "inv<enter>"}));

TEST(GuardedCommand, ExtendedKeyEndsTheMessageWhole) {
  Session s;
  s.type("3<enter>0<enter>/<f1>5<enter>");  // F1 is two bytes; neither may reach the entry line
  s.run();
  EXPECT_EQ(calc.stack[0], Complex(5, 0));
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
  EXPECT_EQ(calc.stack[2], Complex(3, 0));
}

TEST(GuardedCommand, DivisorJustAboveTheThresholdIsAccepted) {
  Session s;
  s.type("3<enter>2e-100/");
  s.run();
  EXPECT_DOUBLE_EQ(calc.stack[0].real(), 1.5e100);
  EXPECT_EQ(calc.stack[1], Complex(0, 0));
}

}  // namespace
