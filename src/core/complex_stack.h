#pragma once
// The calculator's stack: entry 0 is x, entry 1 y, and so on up to the top
// entry. Pushing and the two drops move every entry one place, which on a
// stack of 4,095 entries would copy 64 KB per command; the entries are kept
// in a ring instead, so those moves only turn the ring.
//
// Every change goes through the operations below, which note it in the
// stack's log when it has one (core/value_history.h): entries are read by index
// and written with set(). A copy has no log.
//
// A push or drop that leaves every entry as it was is no change to note. To
// know that at once at any size, the stack counts the neighbouring entries
// that differ: with none, every entry is the same.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/ring_iterator.h"
#include "math/complex.h"

class ValueHistory;

class ComplexStack {
 public:
  ComplexStack() = default;
  ComplexStack(const ComplexStack& other)
      : slots_(other.slots_), base_(other.base_), neighbours_differing_(other.neighbours_differing_) {}
  ComplexStack(ComplexStack&& other) noexcept
      : slots_(std::move(other.slots_)),
        base_(other.base_),
        neighbours_differing_(other.neighbours_differing_) {}
  ComplexStack& operator=(const ComplexStack& other);
  ComplexStack& operator=(ComplexStack&& other);
  ~ComplexStack() = default;

  // Changes are noted in log from now on (none when null).
  void log_to(ValueHistory* log) { log_ = log; }

  std::size_t size() const { return slots_.size(); }
  const Complex& operator[](std::size_t i) const { return slots_[slot(i)]; }
  void set(std::size_t i, Complex v);

  // Every entry moves up one place; the top entry is lost and x takes v.
  void push(Complex v);
  // y is removed: the entries above it move down and the top becomes (0, 0).
  void drop_y();
  // x is removed: every entry moves down and the top becomes (0, 0).
  void drop_x();

  // n entries of value v.
  void assign(std::size_t n, Complex v);
  // Keeps entries 0 to n - 1 (as many as exist); new entries are (0, 0).
  void resize(std::size_t n);
  // No entries, and no memory held.
  void release();

  // The entries from x upwards.
  std::vector<Complex> values() const;
  operator std::vector<Complex>() const { return values(); }

  using const_iterator = RingIterator<const ComplexStack, const Complex>;

  // Iteration from x upwards; it leaves the storage where it is.
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  friend bool operator==(const ComplexStack& a, const std::vector<Complex>& b) { return a.values() == b; }
  // Equal entries from x upwards, wherever the ring stores them.
  friend bool operator==(const ComplexStack& a, const ComplexStack& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::size_t slot(std::size_t i) const {
    std::size_t j = base_ + i;
    return j < slots_.size() ? j : j - slots_.size();
  }
  // 1 when entries i and j differ in any bit, else 0.
  std::size_t differ(std::size_t i, std::size_t j) const { return same_bits((*this)[i], (*this)[j]) ? 0 : 1; }
  static std::size_t differ(Complex a, Complex b) { return same_bits(a, b) ? 0 : 1; }
  // Every entry holds v, bit for bit.
  bool all_entries_are(Complex v) const { return neighbours_differing_ == 0 && same_bits((*this)[0], v); }
  void count_neighbours_differing();
  // Turns the ring so that x is in the first slot.
  void straighten();
  void replacing_whole();

  std::vector<Complex> slots_;
  std::size_t base_ = 0;  // the slot of x
  // Pairs of entries i and i + 1 that differ.
  std::size_t neighbours_differing_ = 0;
  ValueHistory* log_ = nullptr;
};
