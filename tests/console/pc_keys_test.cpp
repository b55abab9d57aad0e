/*
 * Checks that function_key maps 1 to 12 onto PcKey values and gives nullopt otherwise.
 */
#include "console/pc_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FunctionKeyCase {
  int number;
  std::optional<PcKey> key;
};

TEST(PcKeys, FunctionKeyGivesF1ToF12AndNothingOutsideThem) {
  // -2147483647 - 1 is the lowest 32-bit int, written this way because the positive literal would
  // not fit.
  const FunctionKeyCase cases[] = {
      {1, PcKey::kF1},    {5, PcKey::kF5},     {10, PcKey::kF10},
      {12, PcKey::kF12},  {0, std::nullopt},   {13, std::nullopt},
      {-1, std::nullopt}, {255, std::nullopt}, {-2147483647 - 1, std::nullopt},
  };
  for (const FunctionKeyCase& c : cases) EXPECT_EQ(function_key(c.number), c.key) << c.number;
}

}  // namespace
