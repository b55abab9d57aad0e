// Pattern texts of every length: short ones, empty ones, and ones longer than
// the small buffer that most texts fit in.

#include <gtest/gtest.h>

#include <string>

#include "amort/format_text.h"

namespace {

TEST(FormatText, ShortEmptyAndLongTexts) {
  EXPECT_EQ(format_text("%-20s%15g", "Nyears", 30.0), "Nyears                           30");
  EXPECT_EQ(format_text("%s", ""), "");
  std::string huge = format_text("%12.3f%%", 1e300);
  EXPECT_EQ(huge.size(), 301u + 4u + 1u);
  EXPECT_EQ(huge.substr(0, 2), "10");
  EXPECT_EQ(huge.substr(huge.size() - 5), ".000%");
  std::string edge(127, 'x');
  EXPECT_EQ(format_text("%s", edge.c_str()), edge);
  EXPECT_EQ(format_text("%s!", edge.c_str()), edge + "!");
}

TEST(FormatText, GeneralNotationOfTheFiles) {
  EXPECT_EQ(general_text(30), "30");
  EXPECT_EQ(general_text(0.116271), "0.116271");
  EXPECT_EQ(general_text(100000), "100000");
  EXPECT_EQ(general_text(1e6), "1e+06");
  EXPECT_EQ(general_text(1.5e-5), "1.5e-05");
  EXPECT_EQ(general_text(1.0 / 12), "0.0833333");
  EXPECT_EQ(general_text(-99606.63), "-99606.6");
}

}  // namespace
