#pragma once
// A random-access iterator over the entries of a ring by their logical index,
// through the ring's own operator[]: walking the ring never moves its storage,
// so references taken before a walk still name the same entries after it.

#include <compare>
#include <cstddef>
#include <iterator>
#include <type_traits>

template <typename Ring, typename Value>
class RingIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::remove_const_t<Value>;
  using difference_type = std::ptrdiff_t;
  using pointer = Value*;
  using reference = Value&;

  RingIterator() = default;
  RingIterator(Ring* ring, std::size_t index) : ring_(ring), index_(static_cast<difference_type>(index)) {}

  reference operator*() const { return (*ring_)[static_cast<std::size_t>(index_)]; }
  pointer operator->() const { return &**this; }
  reference operator[](difference_type n) const { return *(*this + n); }

  RingIterator& operator++() { return *this += 1; }
  RingIterator operator++(int) {
    RingIterator before = *this;
    ++*this;
    return before;
  }
  RingIterator& operator--() { return *this -= 1; }
  RingIterator operator--(int) {
    RingIterator before = *this;
    --*this;
    return before;
  }
  RingIterator& operator+=(difference_type n) {
    index_ += n;
    return *this;
  }
  RingIterator& operator-=(difference_type n) {
    index_ -= n;
    return *this;
  }

  friend RingIterator operator+(RingIterator it, difference_type n) { return it += n; }
  friend RingIterator operator+(difference_type n, RingIterator it) { return it += n; }
  friend RingIterator operator-(RingIterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const RingIterator& a, const RingIterator& b) {
    return a.index_ - b.index_;
  }
  friend bool operator==(const RingIterator& a, const RingIterator& b) { return a.index_ == b.index_; }
  friend std::strong_ordering operator<=>(const RingIterator& a, const RingIterator& b) {
    return a.index_ <=> b.index_;
  }

 private:
  Ring* ring_ = nullptr;
  difference_type index_ = 0;
};
