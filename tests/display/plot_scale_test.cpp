// The scales of the Bode screen: round steps chosen from the data, mark
// texts, and the marks of the logarithmic frequency axis.

#include "display/plot_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ScaleCase {
  double lo, hi;
  StepKind kind;
  double low, step;
};

// Each case is traced with four intervals. For -3.2 to 2.1, step 1 from -4 reaches only 0, so step
// 2 is chosen and covers -4 to 4. Degree steps in these cases are 1, 2, 30, 45, 180 and 500.
TEST(RoundScale, TheSmallestRoundStepThatHoldsTheData) {
  const ScaleCase cases[] = {
      {-40.2, -0.01, StepKind::kDecimal, -80, 20},  // 10 would need 5 steps; the spare one goes below
      {-39.9, 0.0, StepKind::kDecimal, -40, 10},
      {0, 0, StepKind::kDecimal, -0.2, 0.1},  // flat: the smallest step, around the value
      {-3.2, 2.1, StepKind::kDecimal, -4, 2},
      {1e-3, 2.9e-3, StepKind::kDecimal, -0.2, 0.1},
      {-120.5, 35.5, StepKind::kDecimal, -150, 50},
      {-90, 0, StepKind::kDegrees, -120, 30},
      {-180, 0, StepKind::kDegrees, -180, 45},
      {-89.9, 89.9, StepKind::kDegrees, -90, 45},
      {-700, 0, StepKind::kDegrees, -720, 180},
      {-1400, 10, StepKind::kDegrees, -1500, 500},
      {3, 7, StepKind::kDegrees, 3, 1},
      {3, 7.5, StepKind::kDegrees, 0, 2},
  };
  for (const ScaleCase& c : cases) {
    // The flat case {0, 0} shows this smallest step in use: 0.1 around the value, from -0.2 to
    // 0.2.
    const double smallest = c.kind == StepKind::kDecimal ? 0.1 : 1;
    const AxisScale scale = round_scale(c.lo, c.hi, 4, c.kind, smallest);
    EXPECT_NEAR(scale.low, c.low, 1e-9) << c.lo << " to " << c.hi;
    EXPECT_NEAR(scale.step, c.step, 1e-9) << c.lo << " to " << c.hi;
    EXPECT_EQ(scale.intervals, 4);
    EXPECT_LE(scale.low, c.lo);
    EXPECT_GE(scale.high(), c.hi);
  }
}

// Whatever the data, the scale holds it in exactly the steps asked for, and
// no smaller step of its kind would.
TEST(RoundScale, HoldsAnyDataInTheStepsAskedFor) {
  for (double lo : {-1e5, -333.3, -12.0, -0.7, 0.0, 4.4}) {
    for (double width : {0.0, 0.05, 1.0, 37.0, 999.0, 123456.0}) {
      for (int intervals : {2, 3, 4, 8}) {
        const AxisScale scale = round_scale(lo, lo + width, intervals, StepKind::kDecimal, 0.1);
        // The slack grows with the size of the value, so rounding at -1e5 does not fail the check;
        // at zero it must hold exactly.
        EXPECT_LE(scale.low, lo + 1e-9 * std::fabs(lo));
        EXPECT_GE(scale.high(), lo + width - 1e-9 * std::fabs(lo + width));
        EXPECT_EQ(scale.intervals, intervals);
        // For step 50, log10 gives 1.699 and the floor is 1, so the mantissa is 5. The 1e-9 keeps
        // a step such as 100, whose log10 may land just under 2, from flooring to 1 and giving a
        // mantissa of 10.
        const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step) + 1e-9));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << scale.step;
      }
    }
  }
}

TEST(MarkText, AsManyDecimalsAsTheStepNeeds) {
  struct Case {
    double value, step;
    const char* text;
  };
  // The step sets the decimals: with step 0.1, 0.30000000000000004 prints as "0.3", and step 0.05
  // needs two places.
  for (const Case& c : {Case{-80, 20, "-80"}, Case{0, 20, "0"}, Case{-0.2, 0.1, "-0.2"},
                        Case{0.30000000000000004, 0.1, "0.3"}, Case{1.5, 0.5, "1.5"}, Case{-135, 45, "-135"},
                        Case{0.05, 0.05, "0.05"}}) {
    const AxisScale scale{0, c.step, 4};
    EXPECT_EQ(mark_text(c.value, scale), c.text) << c.value;
  }
}

TEST(FrequencyMarks, DecadesOrElseOneTwoFiveOrElseTheEnds) {
  struct Case {
    double low, high;
    std::vector<double> marks;
  };
  // From 1e3 to 5e3 the range holds one decade, so 2e3 and 5e3 are added. From 900 to 1100, only
  // the ends are marked, even though 1e3 lies between them.
  const Case cases[] = {
      {10, 1e6, {10, 100, 1e3, 1e4, 1e5, 1e6}},
      {20, 20e3, {100, 1e3, 1e4}},
      {1e3, 5e3, {1e3, 2e3, 5e3}},
      {900, 1100, {900, 1100}},
      {0.3, 30, {1, 10}},
  };
  for (const Case& c : cases) {
    const std::vector<double> marks = frequency_marks(c.low, c.high);
    // The sizes are asserted first so that the index loop never reads past the shorter vector.
    ASSERT_EQ(marks.size(), c.marks.size()) << c.low << " to " << c.high;
    // The tolerance is relative, since the marks span several decades.
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i], c.marks[i], 1e-9 * c.marks[i]);
  }
}

TEST(FrequencyText, AsEngineeringNotationWritesIt) {
  // From these cases, 1026.287 is shown as "1.03k" with three significant digits, and 0.5 takes
  // the "m" prefix.
  for (const auto& [f, text] : {std::pair{10.0, "10"}, std::pair{100.0, "100"}, std::pair{1e3, "1k"},
                                std::pair{1e4, "10k"}, std::pair{1e6, "1M"}, std::pair{2.5e3, "2.5k"},
                                std::pair{0.5, "500m"}, std::pair{1026.287, "1.03k"}, std::pair{1e9, "1G"}})
    EXPECT_EQ(frequency_text(f), text) << f;
}

}  // namespace
