// What engineering notation writes, the entry line reads back in eng: every
// SI prefix that the display uses is one that the scanner knows, at the same
// power of ten.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/number_entry.h"
#include "display/number_format.h"

namespace {

TEST(EngineeringReadBack, EveryPrefixWrittenIsReadBackInEng) {
  for (int group = -8; group <= 8; ++group) {
    for (const char* mantissa : {"1", "4.7", "22", "999"}) {
      const std::string decimal = std::string(mantissa) + "e" + std::to_string(3 * group);
      const double value = std::strtod(decimal.c_str(), nullptr);
      const std::string text = format_real(value, NumberFormat::kEngineering, 3);
      SCOPED_TRACE(decimal + " written as " + text);
      const EntryScan scan = scan_entry_line(text, NumberReading::kSiPrefixes);
      ASSERT_TRUE(scan.number);
      EXPECT_FALSE(scan.command);
      EXPECT_EQ(scan.number->value(), Complex(value, 0));
    }
  }
}

}  // namespace
