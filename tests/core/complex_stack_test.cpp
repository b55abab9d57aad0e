// The ring behind the stack against the plain definition of its moves: every
// entry shifted one place, the top lost on a push, zero coming in on a drop.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <type_traits>
#include <vector>

#include "core/complex_stack.h"

namespace {

// The moves written the obvious way, on a vector.
struct ShiftingStack {
  std::vector<Complex> v;
  void push(Complex x) {
    for (std::size_t i = v.size() - 1; i >= 1; --i) v[i] = v[i - 1];
    v[0] = x;
  }
  void drop_y() {
    for (std::size_t i = 1; i + 1 < v.size(); ++i) v[i] = v[i + 1];
    v.back() = Complex{};
  }
  void drop_x() {
    if (v.size() > 1) v[0] = v[1];
    drop_y();
  }
};

TEST(ComplexStack, EveryMoveMatchesShiftingTheEntries) {
  std::mt19937 random(12345);
  for (std::size_t size = 1; size <= 6; ++size) {
    ComplexStack ring;
    ring.assign(size, Complex{});
    ShiftingStack plain{std::vector<Complex>(size)};
    for (int step = 0; step < 4000; ++step) {
      const Complex value(step, -step);
      switch (random() % 6) {
        case 0:
        case 1:
          ring.push(value);
          plain.push(value);
          break;
        case 2:
          ring.drop_y();
          plain.drop_y();
          break;
        case 3:
          ring.drop_x();
          plain.drop_x();
          break;
        case 4: {
          const std::size_t i = random() % size;
          ring.set(i, value);
          plain.v[i] = value;
          break;
        }
        default: {
          // Shrinking and growing again keeps the low entries, zero above.
          const std::size_t smaller = 1 + random() % size;
          ring.resize(smaller);
          ring.resize(size);
          std::fill(plain.v.begin() + static_cast<std::ptrdiff_t>(smaller), plain.v.end(), Complex{});
          break;
        }
      }
      ASSERT_EQ(ring.values(), plain.v) << "size " << size << " step " << step;
      for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(ring[i], plain.v[i]);
    }
  }
}

TEST(ComplexStack, IterationRunsFromXUpwards) {
  ComplexStack ring;
  ring.assign(4, Complex{});
  for (int v = 1; v <= 6; ++v) ring.push(Complex(v, 0));
  std::vector<double> seen;
  for (const Complex& c : ring) seen.push_back(c.real());
  EXPECT_EQ(seen, (std::vector<double>{6, 5, 4, 3}));
  // Entries are written with set() alone, so that a log of changes sees every one.
  static_assert(std::is_same_v<decltype(ring[0]), const Complex&>);
  static_assert(std::is_same_v<decltype(*ring.begin()), const Complex&>);
}

// Each way of reading the whole stack, none of which may move an entry.
struct ReadingWalk {
  const char* name;
  std::function<void(const ComplexStack&)> read;
};

TEST(ComplexStack, ReadingEveryEntryLeavesReferencesNamingTheirEntries) {
  const ReadingWalk walks[] = {
      {"const loop",
       [](const ComplexStack& s) {
         double sum = 0;
         for (const Complex& c : s) sum += c.real();
         EXPECT_EQ(sum, 6 + 5 + 4 + 3);
       }},
      {"values", [](const ComplexStack& s) { EXPECT_EQ(s.values().size(), 4u); }},
      {"conversion",
       [](const ComplexStack& s) { EXPECT_EQ(std::vector<Complex>(s).front(), Complex(6, 0)); }},
      {"comparison",
       [](const ComplexStack& s) {
         EXPECT_TRUE(s == (std::vector<Complex>{{6, 0}, {5, 0}, {4, 0}, {3, 0}}));
       }},
  };
  for (const ReadingWalk& walk : walks) {
    ComplexStack ring;
    ring.assign(4, Complex{});
    // Six pushes on four entries leave x away from the first slot.
    for (int v = 1; v <= 6; ++v) ring.push(Complex(v, 0));
    const Complex& y = ring[1];
    walk.read(ring);
    EXPECT_EQ(y, Complex(5, 0)) << walk.name;
    ring.set(1, Complex(50, 0));
    EXPECT_EQ(y, Complex(50, 0)) << walk.name;
  }
}

TEST(ComplexStack, IteratorsWalkTheRingAsARandomAccessRange) {
  ComplexStack ring;
  ring.assign(5, Complex{});
  for (int v = 1; v <= 7; ++v) ring.push(Complex(v, 0));
  const ComplexStack& readable = ring;
  static_assert(std::random_access_iterator<ComplexStack::const_iterator>);
  EXPECT_EQ(readable.end() - readable.begin(), 5);
  EXPECT_EQ(readable.begin()[2], Complex(5, 0));
  EXPECT_EQ(*(readable.end() - 1), Complex(3, 0));
  std::vector<Complex> backwards(std::make_reverse_iterator(readable.end()),
                                 std::make_reverse_iterator(readable.begin()));
  EXPECT_EQ(backwards, (std::vector<Complex>{{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));

}

TEST(ComplexStack, EmptyStackIgnoresMoves) {
  ComplexStack ring;
  ring.push(Complex(1, 1));
  ring.drop_y();
  ring.drop_x();
  EXPECT_EQ(ring.size(), 0u);
}

}  // namespace
