// The text of a sweep's points file: the header, one tab-separated line per
// point run, numbers that read back to the same doubles, and nan for a point
// without a value.

#include "sweep/points_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PointsFile, OneLinePerPointRunAfterTheHeader) {
  const std::vector<double> f = {10, 100, 1000, 10000};
  const std::vector<Complex> h = {{1, 0}, {kNaN, 0}, {0, 0}, {0, -0.1}};
  const ResponseCurves curves = response_curves(f, h);
  struct Case {
    std::size_t run;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {4,
       {"# f_Hz\tre_H\tim_H\tdB\tdeg", "10\t1\t0\t0\t0", "100\tnan\tnan\tnan\tnan", "1000\t0\t0\t-inf\t0",
        "10000\t0\t-0.1\t-20\t-90"}},
      {2, {"# f_Hz\tre_H\tim_H\tdB\tdeg", "10\t1\t0\t0\t0", "100\tnan\tnan\tnan\tnan"}},
      {0, {"# f_Hz\tre_H\tim_H\tdB\tdeg"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines_of(points_file_text(curves, c.run)), c.lines) << c.run;
}

// Every number is the shortest text that reads back to the same double.
TEST(PointsFile, NumbersReadBackBitForBit) {
  const std::vector<double> f = {1 / 3.0, 2e-9, 1.2345678901234567e12};
  const std::vector<Complex> h = {{0.1, -1e-300}, {std::sqrt(2.0), 1e300}, {-5e-324, 7}};
  const ResponseCurves curves = response_curves(f, h);
  const std::vector<std::string> lines = lines_of(points_file_text(curves, 3));
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    std::istringstream fields(lines[i + 1]);
    std::string field;
    const double expected[] = {f[i], h[i].real(), h[i].imag(), curves.decibels[i], curves.degrees[i]};
    for (double want : expected) {
      ASSERT_TRUE(std::getline(fields, field, '\t'));
      EXPECT_EQ(std::strtod(field.c_str(), nullptr), want) << lines[i + 1];
      EXPECT_LE(field.size(), 24u);
    }
  }
}

}  // namespace
