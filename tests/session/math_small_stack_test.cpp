// Stacks of one and two entries: operands above the top count as zero, and
// nothing outside the stack is read or written (the stack is allocated at
// exactly its size, so a stray access shows under AddressSanitizer).

#include <gtest/gtest.h>

#include <vector>

#include "core/calc_state.h"
#include "session.h"

namespace {

struct SmallStackCase {
  const char* size_option;
  const char* keys;
  std::vector<Complex> stack;  // the whole stack afterwards
  bool refused;                // the message is waiting for a key
};

std::ostream& operator<<(std::ostream& os, const SmallStackCase& c) {
  return os << c.size_option << " " << c.keys;
}

class SmallStack : public ::testing::TestWithParam<SmallStackCase> {};

TEST_P(SmallStack, MissingOperandsCountAsZero) {
  const SmallStackCase& c = GetParam();
  Session s({c.size_option});
  s.type(c.keys);
  s.run();
  ASSERT_EQ(calc.stack_size(), static_cast<int>(c.stack.size()));
  EXPECT_EQ(calc.stack, c.stack);
  EXPECT_EQ(s.line(14) == "        OPERATION IGNORED", c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    OneAndTwoEntries, SmallStack,
    ::testing::Values(
        // One entry: y is zero, and the drop after a two-operand command zeroes x.
        SmallStackCase{"-a1:5", "5<enter>3*", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "5<enter>3/", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "5<enter>0/", {{0, 0}}, true},
        SmallStackCase{"-a1:5", "5<enter>||<enter>", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "5<enter>pow<enter>", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "0.8<enter>ptos<enter>", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "5<enter>ytodelta<enter>", {{5, 0}}, true},
        SmallStackCase{"-a1:5", "5<enter>deltatoy<enter>", {{0, 0}}, false},
        SmallStackCase{"-a1:5", "5<enter>sqr<enter>", {{25, 0}}, false},
        // Two entries: z is zero.
        SmallStackCase{"-a2:5", "2<enter>3*", {{6, 0}, {0, 0}}, false},
        SmallStackCase{"-a2:5", "2<enter>3_", {{-1, 0}, {0, 0}}, false},
        SmallStackCase{"-a2:5", "2<enter>3<enter>ytodelta<enter>", {{3, 0}, {2, 0}}, true},
        SmallStackCase{"-a2:5", "2<enter>3<enter>deltatoy<enter>", {{0, 0}, {0, 0}}, false},
        SmallStackCase{"-a2:5", "2<enter>-2<enter>deltatoy<enter>", {{-2, 0}, {2, 0}}, true},
        SmallStackCase{
            "-a3:5", "10<enter>10<enter>10<enter>ytodelta<enter>", {{30, 0}, {30, 0}, {30, 0}}, false},
        // Shrunk to one entry by setstacksize: the values that stood above it
        // are gone, not read as y and z.
        SmallStackCase{"-a10:5",
                       "9<enter>8<enter>7<enter>1<enter>setstacksize<enter>5<enter>ytodelta<enter>",
                       {{5, 0}},
                       true},
        SmallStackCase{"-a10:5",
                       "9<enter>8<enter>7<enter>1<enter>setstacksize<enter>5<enter>deltatoy<enter>",
                       {{0, 0}},
                       false}));

}  // namespace
