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
    [](CalcValues& v) {
      v.stack.set(0, {-0.0, kInf});
    },
    [](CalcValues& v) {
      v.stack.set(0, {0.0, -kInf});
    },
    [](CalcValues& v) { v.stack.drop_x(); },
    [](CalcValues& v) { v.stack.drop_y(); },
    [](CalcValues& v) {
      const Complex x = v.stack[0];
      v.stack.set(0, v.stack[1]);
      v.stack.set(1, x);
    },
    [](CalcValues& v) { v.memory.set(3, v.stack[0]); },
    [](CalcValues& v) {
      v.memory.set(0, {kNaN, 1});
    },
    [](CalcValues& v) {
      v.stack.assign(v.stack.size(), Complex{});
      v.memory.assign(v.memory.size(), Complex{});
    },
    [](CalcValues& v) { v.stack.resize(v.stack.size() + 3); },
    [](CalcValues& v) { v.memory.resize(v.memory.size() - 1); },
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
  step(h, v, [](CalcValues& w) { w.stack.set(0, w.stack[0]); });                   // written, but unchanged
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

// The largest arrays, every entry filled: a step that changes x holds one
// change, not the arrays.
TEST(ValueHistory, AThousandStepsOnXFitInTheRing) {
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
  EXPECT_EQ(h.bytes(), ValueHistory::kRingChanges * sizeof(ValueChange)) << "the ring alone";
  while (h.undo()) {
  }
  EXPECT_TRUE(same_bits(v, start));
}

// Steps of a few changes each, many more than the ring holds: the oldest give
// their place, at least the last 1,000 stay, and the ring is all it holds.
TEST(ValueHistory, TheOldestStepsGiveTheirPlaceWhenTheRingIsFull) {
  ValueHistory h;
  CalcValues v = values_of(10, 10);
  h.start(v);
  for (int i = 0; i < 20000; ++i)
    step(h, v, [](CalcValues& w) {
      w.stack.push({1, 2});
      w.stack.set(0, w.stack[0] + w.stack[1]);
      w.stack.drop_y();
    });
  const std::size_t kept = h.undo_steps();
  EXPECT_GE(kept, 1000u);
  EXPECT_LE(kept, ValueHistory::kRingChanges / 3);
  EXPECT_EQ(h.bytes(), ValueHistory::kRingChanges * sizeof(ValueChange)) << "the ring is all it holds";
  while (h.undo()) {
  }
  EXPECT_EQ(v.stack[0], Complex(static_cast<double>(20000 - kept), 2.0 * static_cast<double>(20000 - kept)));
}

void fill_every_entry(CalcValues& v, double offset) {
  for (std::size_t i = 0; i < v.stack.size(); ++i) v.stack.set(i, {i + offset, -offset});
  for (std::size_t i = 0; i < v.memory.size(); ++i) v.memory.set(i, {-offset, i + offset});
}

// Steps that replace the largest arrays whole, between steps of a few
// changes: at least the last 10 of the first and the last 1,000 of the
// second are kept, and the history never holds more than its budget.
TEST(ValueHistory, KeepsWholeAndSmallStepsWithinTheBudget) {
  ValueHistory h;
  CalcValues v = values_of(kMaxEntries, kMaxEntries);
  h.start(v);
  std::vector<CalcValues> after_whole;
  std::size_t most = 0;
  for (int round = 0; round < 30; ++round) {
    step(h, v, [](CalcValues& w) { w.stack.assign(w.stack.size(), Complex{}); });  // a clear: whole
    step(h, v, [](CalcValues& w) { fill_every_entry(w, w.memory[0].imag() + 1); });
    after_whole.push_back(v);
    most = std::max(most, h.bytes());
  }
  for (int i = 0; i < 1000; ++i)
    step(h, v, [](CalcValues& w) {
      w.stack.push({1, 2});
      w.memory.set(7, w.stack[1]);
      w.stack.drop_y();
    });
  most = std::max(most, h.bytes());
  EXPECT_LE(most, ValueHistory::kDefaultBudget);
  ASSERT_GE(h.undo_steps(), 1000u + 10);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(h.undo());
  // Each round is two steps kept whole: the clear, and the fill that changed
  // more values than a copy of them holds.
  for (std::size_t back = 1; back <= 5; ++back) {
    ASSERT_TRUE(same_bits(v, after_whole[after_whole.size() - back])) << back;
    ASSERT_TRUE(h.undo());
    ASSERT_TRUE(h.undo());
  }
  ASSERT_TRUE(same_bits(v, after_whole[after_whole.size() - 6]));
}

// A step never costs more than a copy of the values, however long: a macro
// of a million changes is still one step, taken back and applied again whole.
TEST(ValueHistory, ALongStepCostsNoMoreThanACopyOfTheValues) {
  ValueHistory h;
  CalcValues v = values_of(10, 100);
  v.stack.push({3, 4});
  h.start(v);
  const CalcValues before = v;
  std::size_t most = 0;
  for (int i = 0; i < 1000000; ++i) {
    h.begin_line();
    v.stack.push({1.5, 2});
    v.stack.set(0, v.stack[0] * Complex(3, -4));
    v.stack.drop_y();
    if (i % 1000 == 0) most = std::max(most, h.bytes());
  }
  h.end_step();
  const CalcValues after = v;
  EXPECT_EQ(h.undo_steps(), 1u);
  EXPECT_LE(most,
            ValueHistory::kRingChanges * sizeof(ValueChange) + sizeof(CalcValues) + 110 * sizeof(Complex));
  EXPECT_LE(h.bytes(), ValueHistory::kRingChanges * sizeof(ValueChange) +
                           4 * (sizeof(CalcValues) + 110 * sizeof(Complex)));
  ASSERT_TRUE(h.undo());
  EXPECT_TRUE(same_bits(v, before));
  ASSERT_TRUE(h.redo());
  EXPECT_TRUE(same_bits(v, after));
}

// A push or a drop that leaves the stack as it was is no step, known at
// once whatever the stack holds: every move on small stacks of few values,
// against a comparison of the values.
TEST(ValueHistory, AMoveThatChangesNothingIsNoStep) {
  std::mt19937 random(99);
  const Complex kValues[] = {{}, {-0.0, 0}, {1, 0}, {kNaN, 0}};
  for (std::size_t size = 1; size <= 5; ++size) {
    ValueHistory h;
    CalcValues v = values_of(static_cast<int>(size), 1);
    h.start(v);
    for (int i = 0; i < 3000; ++i) {
      const CalcValues was = v;
      const std::size_t steps = h.undo_steps();
      const Complex value = kValues[random() % std::size(kValues)];
      switch (random() % 4) {
        case 0: v.stack.push(value); break;
        case 1: v.stack.drop_x(); break;
        case 2: v.stack.drop_y(); break;
        default: v.stack.set(random() % size, value); break;
      }
      h.end_step();
      ASSERT_EQ(h.undo_steps() != steps, !same_bits(was, v)) << "size " << size << " move " << i;
    }
  }
}

// The lines of a macro play: undo typed in the play takes back its last line
// (again and again, then the step before), and redo applies it again.
TEST(ValueHistory, UndoWithinAStepTakesBackItsLastLine) {
  ValueHistory h;
  CalcValues v = values_of(6, 4);
  h.start(v);
  v.stack.push({1, 0});
  h.end_step();
  const CalcValues one = v;
  // The play: 2, then 3 and a store, then the undo lines.
  h.begin_line();
  v.stack.push({2, 0});
  const CalcValues two = v;
  h.begin_line();
  v.stack.push({3, 0});
  v.memory.set(1, {3, 0});
  const CalcValues three = v;
  h.begin_line();
  ASSERT_TRUE(h.undo_line());
  EXPECT_TRUE(same_bits(v, two));
  h.begin_line();
  ASSERT_TRUE(h.redo_line());
  EXPECT_TRUE(same_bits(v, three));
  h.begin_line();
  ASSERT_TRUE(h.undo_line());
  h.begin_line();
  ASSERT_TRUE(h.undo_line());
  EXPECT_TRUE(same_bits(v, one));
  h.begin_line();
  ASSERT_TRUE(h.undo_line());  // the step before the play
  EXPECT_EQ(v.stack[0], Complex{});
  h.begin_line();
  v.stack.push({4, 0});
  h.end_step();
  EXPECT_EQ(h.undo_steps(), 1u);
  EXPECT_EQ(h.redo_steps(), 0u);
  ASSERT_TRUE(h.undo());
  EXPECT_EQ(v.stack[0], Complex{});
}

// A play that has outgrown a copy of the values is kept whole: undo in it
// goes back to where the play began.
TEST(ValueHistory, UndoWithinAStepKeptWholeGoesBackToItsStart) {
  ValueHistory h;
  CalcValues v = values_of(4, 4);
  h.start(v);
  v.stack.push({1, 0});
  h.end_step();
  const CalcValues one = v;
  for (int i = 0; i < 200; ++i) {
    h.begin_line();
    v.stack.push({i + 2.0, 0});
  }
  h.begin_line();
  ASSERT_TRUE(h.undo_line());
  EXPECT_TRUE(same_bits(v, one));
  h.end_step();
  EXPECT_EQ(h.undo_steps(), 1u);
}

}  // namespace
