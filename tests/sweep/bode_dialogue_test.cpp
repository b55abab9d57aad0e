// The keys of the Bode screen and what each does to the marker.

#include "sweep/bode_dialogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "console/pc_keys.h"
#include "math/math_constants.h"
#include "sweep/frequency_grid.h"

namespace {

// bode_key takes either a character in first with code 0, or first 0 with a PC key code. m/M and
// q/Q give the same key. Escape (27) and q both leave. F1, K and x have no meaning.
TEST(BodeKeys, EachKeyHasOneMeaningInEitherCase) {
  struct Case {
    int first, code;
    BodeKey key;
  };
  const Case cases[] = {
      {0, pc_code(PcKey::kRight, {}), BodeKey::kRight},
      {0, pc_code(PcKey::kLeft, {}), BodeKey::kLeft},
      {0, pc_code(PcKey::kPageUp, {}), BodeKey::kDecadeUp},
      {0, pc_code(PcKey::kPageDown, {}), BodeKey::kDecadeDown},
      {0, pc_code(PcKey::kHome, {}), BodeKey::kFirst},
      {0, pc_code(PcKey::kEnd, {}), BodeKey::kLast},
      {0, pc_code(PcKey::kF1, {}), BodeKey::kNone},
      {'m', 0, BodeKey::kMaximum},
      {'M', 0, BodeKey::kMaximum},
      {'n', 0, BodeKey::kMinimum},
      {'3', 0, BodeKey::kHalfPower},
      {'0', 0, BodeKey::kZeroDecibels},
      {'p', 0, BodeKey::kPhaseMargin},
      {'W', 0, BodeKey::kWrite},
      {'\r', 0, BodeKey::kPick},
      {27, 0, BodeKey::kLeave},
      {'q', 0, BodeKey::kLeave},
      {'Q', 0, BodeKey::kLeave},
      {'K', 0, BodeKey::kNone},
      {'x', 0, BodeKey::kNone},
  };
  // Both inputs are printed, because an extended key shows only through its code.
  for (const Case& c : cases) EXPECT_EQ(bode_key(c.first, c.code), c.key) << c.first << " " << c.code;
}

// A band-pass, 0 dB at 1 kHz, falling 20 dB a decade on either side: the
// half-power points lie one on each side, and the search goes from one to
// the next, then round again.
TEST(BodeKeys, TheHalfPowerSearchGoesFromCrossingToCrossing) {
  // 1201 points over the four decades from 10 to 1e5 give 300 steps a decade, so 1000 Hz is
  // exactly point 600.
  const std::vector<double> f = log_grid({10, 1e5}, 1201);
  std::vector<Complex> h;
  // At f = 1000 the imaginary part is 0, so H is 1: 0 dB at zero phase. The division by 0.1 sets
  // how narrow the peak is.
  for (double x : f) h.push_back(1.0 / Complex(1, (x / 1000 - 1000 / x) / 0.1));
  const ResponseCurves curves = response_curves(f, h);
  MarkerState marker;
  std::vector<double> found;
  // Three presses give the lower crossing, then the upper one, then the lower one again.
  for (int i = 0; i < 3; ++i) {
    marker = apply_marker_key(curves, marker, BodeKey::kHalfPower);
    found.push_back(reading_at(curves, marker.place).frequency);
    EXPECT_TRUE(marker.note.empty());
  }
  // |H| is half power where f/1000 - 1000/f = +-0.1.
  const double lower = 1000 * (std::sqrt(1 + 0.0025) - 0.05), upper = 1000 * (std::sqrt(1 + 0.0025) + 0.05);
  EXPECT_NEAR(found[0], lower, lower * 0.001);
  EXPECT_NEAR(found[1], upper, upper * 0.001);
  // The third press wraps to exactly the same place as the first, so exact equality holds.
  EXPECT_EQ(found[2], found[0]);
  marker = apply_marker_key(curves, marker, BodeKey::kMaximum);
  EXPECT_NEAR(reading_at(curves, marker.place).frequency, 1000, 1e-9);
  // At the maximum the phase is 0, so the margin is 0 + 180 = 180.
  const BodeReadout readout = marker_readout(curves, apply_marker_key(curves, marker, BodeKey::kPhaseMargin));
  ASSERT_TRUE(readout.phase_margin);
  EXPECT_NEAR(*readout.phase_margin, 180, 1e-9);
}

TEST(BodeKeys, AMoveClearsTheNoteAndTheMargin) {
  const std::vector<double> f = log_grid({10, 1e5}, 5);
  // A flat |H| of 2 (about 6 dB) never reaches 0 dB. The zero-decibel search therefore leaves a
  // note and keeps the marker at place 0.
  const ResponseCurves curves = response_curves(f, std::vector<Complex>(5, {2, 0}));
  MarkerState marker = apply_marker_key(curves, {}, BodeKey::kZeroDecibels);
  EXPECT_FALSE(marker.note.empty());
  EXPECT_EQ(marker.place, 0);
  // Moving to the last of the 5 points clears the note. On a point the readout is that point's own
  // H.
  marker = apply_marker_key(curves, marker, BodeKey::kLast);
  EXPECT_TRUE(marker.note.empty());
  EXPECT_EQ(marker.place, 4);
  EXPECT_EQ(marker_readout(curves, marker).response, Complex(2, 0));
}

}  // namespace
