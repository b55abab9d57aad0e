// The history of values that undo and redo walk: every step taken back and
// applied again bit for bit, what a step costs, and the oldest steps going
// first when the history is full.

#include "core/value_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

CalcValues values_of(int stack_size, int memory_size) {
  CalcValues v;
  v.stack.assign(static_cast<std::size_t>(stack_size), Complex{});
  v.memory.assign(static_cast<std::size_t>(memory_size), Complex{});
  v.stack_size = stack_size;
  v.memory_size = memory_size;
  return v;
}

void step(ValueHistory& h, CalcValues& v, void (*change)(CalcValues&)) {
  change(v);
  h.end_step();
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Every kind of change, the values that == cannot tell apart among them.
void (*const kChanges[])(CalcValues&) = {
    [](CalcValues& v) {
      v.stack.push({1.5, -2});
    },
    [](CalcValues& v) {
      v.stack.push({kNaN, -0.0});
    },
    [](CalcValues& v) { v.stack.set(0, {-0.0, kInf}); },
    [](CalcValues& v) { v.stack.set(0, {0.0, -kInf}); },
    [](CalcValues& v) { v.stack.drop_x(); },
    [](CalcValues& v) { v.stack.drop_y(); },
    [](CalcValues& v) {
      const Complex x = v.stack[0];
      v.stack.set(0, v.stack[1]);
      v.stack.set(1, x);
    },
    [](CalcValues& v) { v.memory.set(3, v.stack[0]); },
    [](CalcValues& v) { v.memory.set(0, {kNaN, 1}); },
    [](CalcValues& v) {
      v.stack.assign(v.stack.size(), Complex{});
      v.memory.assign(v.memory.size(), Complex{});
    },
    [](CalcValues& v) {
      v.stack.resize(v.stack.size() + 3);
      v.stack_size += 3;
    },
    [](CalcValues& v) {
      v.memory.resize(v.memory.size() - 1);
      v.memory_size -= 1;
    },
    // Noted changes, then the arrays replaced whole in the same step.
    [](CalcValues& v) {
      v.stack.push({3, 4});
      v.memory.set(1, {5, 6});
      CalcValues loaded = v;
      loaded.stack.set(2, {-7, 0});
      v = loaded;
      v.stack.push({8, 9});
    },
    // A drop of x and a push in one step.
    [](CalcValues& v) {
      static double pushed = 0;
      v.stack.drop_x();
      v.stack.push({++pushed, 0.5});
    },
};

TEST(ValueHistory, UndoesAndRedoesEveryKindOfStepBitForBit) {
  std::mt19937 random(7);
  ValueHistory h;
  CalcValues v = values_of(6, 40);
  h.start(v);
  std::vector<CalcValues> seen{v};
  for (int i = 0; i < 400; ++i) {
    step(h, v, kChanges[random() % std::size(kChanges)]);
    if (!same_bits(v, seen.back())) seen.push_back(v);
  }
  ASSERT_EQ(h.undo_steps(), seen.size() - 1);
  for (std::size_t back = seen.size() - 1; back > 0; --back) {
    ASSERT_TRUE(h.undo());
    ASSERT_TRUE(same_bits(v, seen[back - 1])) << "after undoing step " << back;
  }
  EXPECT_FALSE(h.undo());
  EXPECT_TRUE(same_bits(v, seen.front()));
  for (std::size_t forward = 1; forward < seen.size(); ++forward) {
    ASSERT_TRUE(h.redo());
    ASSERT_TRUE(same_bits(v, seen[forward])) << "after redoing step " << forward;
  }
  EXPECT_FALSE(h.redo());
}

TEST(ValueHistory, ANewStepEmptiesRedoAndNoChangeIsNoStep) {
  ValueHistory h;
  CalcValues v = values_of(4, 4);
  h.start(v);
  step(h, v, kChanges[0]);
  step(h, v, kChanges[0]);
  ASSERT_TRUE(h.undo());
  EXPECT_EQ(h.redo_steps(), 1u);
  step(h, v, [](CalcValues&) {});
  step(h, v, [](CalcValues& w) { w.stack.set(0, w.stack[0]); });  // written, but unchanged
  step(h, v, [](CalcValues& w) { w.memory.assign(w.memory.size(), Complex{}); });  // zeros again
  EXPECT_EQ(h.redo_steps(), 1u);
  EXPECT_EQ(h.undo_steps(), 1u);
  step(h, v, kChanges[2]);
  EXPECT_EQ(h.redo_steps(), 0u);
  EXPECT_FALSE(h.redo());
}

// A change made since the step began is a step of its own before undo.
TEST(ValueHistory, UndoFirstEndsTheStepUnderWay) {
  ValueHistory h;
  CalcValues v = values_of(4, 4);
  h.start(v);
  step(h, v, kChanges[0]);
  const CalcValues one = v;
  v.stack.push({9, 9});
  ASSERT_TRUE(h.undo());
  EXPECT_TRUE(same_bits(v, one));
}

// The largest arrays, every entry filled: a step that changes x holds a few
// dozen bytes, not the arrays.
TEST(ValueHistory, AThousandStepsOnXFitInAMegabyte) {
  ValueHistory h;
  CalcValues v = values_of(kMaxEntries, kMaxEntries);
  for (int i = 0; i < kMaxEntries; ++i) {
    v.stack.set(static_cast<std::size_t>(i), {i + 0.5, -i - 0.25});
    v.memory.set(static_cast<std::size_t>(i), {-i - 0.5, i + 0.25});
  }
  h.start(v);
  const CalcValues start = v;
  for (int i = 0; i < 500; ++i) {
    step(h, v, [](CalcValues& w) { w.stack.set(0, std::sqrt(w.stack[0])); });
    step(h, v, [](CalcValues& w) { w.stack.push(w.stack[0] * 2.0); });
  }
  EXPECT_EQ(h.undo_steps(), 1000u);
  EXPECT_LT(h.bytes(), 1u << 20) << h.bytes() << " bytes";
  EXPECT_LT(h.bytes() / 1000, 200u) << "bytes per step";
  while (h.undo()) {
  }
  EXPECT_TRUE(same_bits(v, start));
}

TEST(ValueHistory, TheOldestStepsGoFirstWhenFull) {
  ValueHistory h(64 * 1024);
  CalcValues v = values_of(10, 10);
  h.start(v);
  for (int i = 0; i < 5000; ++i) step(h, v, [](CalcValues& w) { w.stack.set(0, w.stack[0] + 1.0); });
  EXPECT_LE(h.bytes(), 64u * 1024);
  const std::size_t kept = h.undo_steps();
  EXPECT_GT(kept, 100u);
  EXPECT_LT(kept, 5000u);
  while (h.undo()) {
  }
  EXPECT_EQ(v.stack[0], Complex(static_cast<double>(5000 - kept)));
}

// Steps that change every entry of the largest arrays fill the default limit
// soon; it holds.
TEST(ValueHistory, StaysWithinTheDefaultLimit) {
  ValueHistory h;
  CalcValues v = values_of(kMaxEntries, kMaxEntries);
  h.start(v);
  std::size_t most = 0;
  for (int i = 0; i < 100; ++i) {
    step(h, v, [](CalcValues& w) {
      for (std::size_t i = 0; i < w.stack.size(); ++i) w.stack.set(i, w.stack[i] + 1.0);
      for (std::size_t i = 0; i < w.memory.size(); ++i) w.memory.set(i, w.memory[i] + 1.0);
    });
    most = std::max(most, h.bytes());
  }
  EXPECT_LE(most, ValueHistory::kDefaultByteLimit);
  EXPECT_LT(h.undo_steps(), 100u);
  EXPECT_GT(h.undo_steps(), 30u);
}

}  // namespace
