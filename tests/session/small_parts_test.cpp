// A part hundreds of orders of magnitude below the other part of its value
// is still an ordinary double: the products and the quotient keep it, and the
// screen shows it.

#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace {

struct SmallPartCase {
  const char* name;
  const char* keys;    // after sci and precision 13
  const char* x_line;  // as the 80 columns of the screen hold it
};

std::ostream& operator<<(std::ostream& os, const SmallPartCase& c) { return os << c.name; }

class SmallPart : public ::testing::TestWithParam<SmallPartCase> {};

TEST_P(SmallPart, ShowsInTheLineOfX) {
  const SmallPartCase& c = GetParam();
  Session s;
  s.type(std::string("sci<enter>13<enter>setprecision<enter>") + c.keys);
  s.run();
  EXPECT_EQ(s.line(8), c.x_line);
}

INSTANTIATE_TEST_SUITE_P(
    PartsFarApart, SmallPart,
    ::testing::Values(
        SmallPartCase{"square", "7.5460006723275101e-300,9.3206064011613064e150<enter>sqr<enter>",
                      "(-8.6873703685369e+301, 1.4066660433933e-148) = 8.6873703685369e+301 @ 180 degre"},
        SmallPartCase{"product", "7.5460006723275101e-300,9.3206064011613064e150<enter><enter>*",
                      "(-8.6873703685369e+301, 1.4066660433933e-148) = 8.6873703685369e+301 @ 180 degre"},
        SmallPartCase{"quotient",
                      "-1.5636938601046704e-119,-6.3206464747383452e245<enter>0,-6.9190033863847641e24/",
                      "(9.1351978338038e+220, -2.2599986916927e-144) = 9.1351978338038e+220 @ 0 degrees"},
        // The sum x + y loses y below its last place; the exact sum does not.
        SmallPartCase{
            "parallel",
            "1.8578872904810988e42<enter>-3.3580856512809762e142,1.0696546598211001e-35<enter>||<enter>",
            "(1.8578872904811e+42, 3.2741515447887e-236) = 1.8578872904811e+42 @ 0 degrees"},
        SmallPartCase{"integer power", "1e-100,1e-300<enter>-3<enter>pow<enter>",
                      "(1e+300, -3e+100) = 1e+300 @ -0 degrees"},
        SmallPartCase{"integer power of a subnormal part",
                      "11.437037485092549,1.4693512307318672e-320<enter>40<enter>pow<enter>",
                      "(2.1505115565893e+42, 1.1051312217858e-277) = 2.1505115565893e+42 @ 0 degrees"}));

}  // namespace
