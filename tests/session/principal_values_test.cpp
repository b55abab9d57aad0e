// Principal values on the screen: a zero part shows no sign, so whatever sign
// `cs`, `conj` or a scaled product gave it, the functions with a branch cut
// take the value of their formula with the zero counted as +0.

#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace {

struct ShownCase {
  const char* keys;
  const char* x_line;
};

std::ostream& operator<<(std::ostream& os, const ShownCase& c) { return os << c.keys; }

class PrincipalValue : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PrincipalValue, ShowsTheFormulasValueInTheLineOfX) {
  const ShownCase& c = GetParam();
  Session s;
  s.type(c.keys);
  s.run();
  EXPECT_EQ(s.line(8), c.x_line);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroPartsOfEitherSign, PrincipalValue,
    ::testing::Values(
        // cs makes the zero imaginary part of −4 negative, conj that of −1.
        ShownCase{"4<enter>cs<enter>sqrt<enter>", "(0, 2) = 2 @ 90 degrees"},
        ShownCase{"4<enter>cs<enter>ln<enter>", "(1.386, 3.142) = 3.434 @ 66.19 degrees"},
        ShownCase{"4<enter>cs<enter>asin<enter>", "(-1.571, 2.063) = 2.593 @ 127.28 degrees"},
        ShownCase{"1<enter>cs<enter>0.5<enter>pow<enter>", "(0, 1) = 1 @ 90 degrees"},
        ShownCase{"-1<enter>conj<enter>sqrt<enter>", "(0, 1) = 1 @ 90 degrees"},
        ShownCase{"4<enter>cs<enter>arg<enter>", "(3.142, 0) = 3.142 @ 0 degrees"},
        // A quotient of large values and a square leave a zero of their own sign.
        ShownCase{"1e150<enter>-1e150/ln<enter>", "(0, 3.142) = 3.142 @ 90 degrees"},
        ShownCase{"-1e150<enter>sqr<enter>cs<enter>sqrt<enter>", "(0, 1e+150) = 1e+150 @ 90 degrees"}));

INSTANTIATE_TEST_SUITE_P(
    OnTheCuts, PrincipalValue,
    ::testing::Values(ShownCase{"2<enter>asin<enter>", "(1.571, -1.317) = 2.05 @ -39.977 degrees"},
                      ShownCase{"2<enter>conj<enter>asin<enter>", "(1.571, -1.317) = 2.05 @ -39.977 degrees"},
                      ShownCase{"2<enter>acos<enter>", "(0, 1.317) = 1.317 @ 90 degrees"},
                      ShownCase{"0,2<enter>atan<enter>", "(1.571, 0.549) = 1.664 @ 19.275 degrees"},
                      // cs makes the zero real part of 2i negative.
                      ShownCase{"0,2<enter>cs<enter>atan<enter>",
                                "(1.571, -0.549) = 1.664 @ -19.275 degrees"},
                      // A power factor above 1 meets the cut of acos.
                      ShownCase{"100<enter>2<enter>stos<enter>", "(26.795, 0) = 26.795 @ 0 degrees"},
                      ShownCase{"100<enter>2<enter>ptos<enter>", "(13.397, 0) = 13.397 @ 0 degrees"}));

}  // namespace
