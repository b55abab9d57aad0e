/*
 * Checks that to_lower_ascii and to_upper_ascii change only A to Z and a to z, and pass every
 * other tested byte through unchanged.
 */
#include "console/ascii.h"

#include <gtest/gtest.h>

namespace {

struct FoldCase {
  int byte;
  int lower;
  int upper;
};

TEST(Ascii, FoldsOnlyTheLettersAToZ) {
  // '@', '[', '`' and '{' sit just outside the two letter ranges.
  const FoldCase cases[] = {
      {'A', 'a', 'A'}, {'Z', 'z', 'Z'},    {'a', 'a', 'A'},    {'z', 'z', 'Z'},    {'m', 'm', 'M'},
      {'@', '@', '@'}, {'[', '[', '['},    {'`', '`', '`'},    {'{', '{', '{'},    {'5', '5', '5'},
      {0, 0, 0},       {0xC1, 0xC1, 0xC1}, {0xE1, 0xE1, 0xE1}, {kEsc, kEsc, kEsc},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(to_lower_ascii(c.byte), c.lower) << c.byte;
    EXPECT_EQ(to_upper_ascii(c.byte), c.upper) << c.byte;
  }
}

}  // namespace
