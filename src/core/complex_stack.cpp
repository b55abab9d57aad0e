#include "core/complex_stack.h"

#include <algorithm>

#include "core/value_history.h"

ComplexStack& ComplexStack::operator=(const ComplexStack& other) {
  if (this == &other) return *this;
  replacing_whole();
  slots_ = other.slots_;
  base_ = other.base_;
  neighbours_differing_ = other.neighbours_differing_;
  return *this;
}

ComplexStack& ComplexStack::operator=(ComplexStack&& other) {
  if (this == &other) return *this;
  replacing_whole();
  slots_ = std::move(other.slots_);
  base_ = other.base_;
  neighbours_differing_ = other.neighbours_differing_;
  return *this;
}

// Each change is noted before any of it is made: the history may take a copy
// of the values as they are when it is told.
void ComplexStack::set(std::size_t i, Complex v) {
  if (same_bits((*this)[i], v)) return;
  if (log_ != nullptr) log_->note(ValueChange::Kind::kEntry, i, (*this)[i], v);
  if (i > 0) neighbours_differing_ += differ(v, (*this)[i - 1]) - differ(i - 1, i);
  if (i + 1 < size()) neighbours_differing_ += differ(v, (*this)[i + 1]) - differ(i, i + 1);
  slots_[slot(i)] = v;
}

void ComplexStack::push(Complex v) {
  const std::size_t n = slots_.size();
  if (n == 0) return;
  const std::size_t top = base_ == 0 ? n - 1 : base_ - 1;  // the slot x moves into
  if (log_ != nullptr && !all_entries_are(v)) log_->note(ValueChange::Kind::kPush, 0, slots_[top], v);
  if (n > 1) {
    const std::size_t below_top = top == 0 ? n - 1 : top - 1;
    neighbours_differing_ += differ(v, slots_[base_]) - differ(slots_[below_top], slots_[top]);
  }
  base_ = top;
  slots_[top] = v;
}

void ComplexStack::drop_x() {
  if (slots_.empty()) return;
  if (log_ != nullptr && !all_entries_are(Complex{})) log_->note(ValueChange::Kind::kDropX, 0, (*this)[0], Complex{});
  if (size() > 1) neighbours_differing_ += differ((*this)[size() - 1], Complex{}) - differ(0, 1);
  slots_[base_] = Complex{};  // its slot is now the top's
  base_ = slot(1);
}

void ComplexStack::drop_y() {
  if (slots_.empty()) return;
  if (size() == 1) {  // no y: x goes the way of the top entry
    set(0, Complex{});
    return;
  }
  const Complex x = (*this)[0];
  const Complex y = (*this)[1];
  // y and every entry above it are (0, 0) already: nothing moves.
  const bool unchanged = neighbours_differing_ == differ(x, y) && same_bits(y, Complex{});
  if (log_ != nullptr && !unchanged) log_->note(ValueChange::Kind::kDropY, 0, y, Complex{});
  if (size() == 2) {
    neighbours_differing_ += differ(x, Complex{}) - differ(x, y);
  } else {
    neighbours_differing_ += differ(x, (*this)[2]) + differ((*this)[size() - 1], Complex{});
    neighbours_differing_ -= differ(x, y) + differ(1, 2);
  }
  base_ = slot(1);  // y is now entry 0, the old slot of x the top
  slots_[base_] = x;
  slots_[slot(size() - 1)] = Complex{};
}

void ComplexStack::assign(std::size_t n, Complex v) {
  replacing_whole();
  slots_.assign(n, v);
  base_ = 0;
  neighbours_differing_ = 0;
}

void ComplexStack::resize(std::size_t n) {
  replacing_whole();
  straighten();
  slots_.resize(n, Complex{});
  count_neighbours_differing();
}

void ComplexStack::release() {
  replacing_whole();
  slots_.clear();
  slots_.shrink_to_fit();
  base_ = 0;
  neighbours_differing_ = 0;
}

std::vector<Complex> ComplexStack::values() const { return {begin(), end()}; }

void ComplexStack::straighten() {
  if (base_ == 0) return;
  std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(base_), slots_.end());
  base_ = 0;
}

void ComplexStack::count_neighbours_differing() {
  neighbours_differing_ = 0;
  for (std::size_t i = 0; i + 1 < size(); ++i) neighbours_differing_ += differ(i, i + 1);
}

void ComplexStack::replacing_whole() {
  if (log_ != nullptr) log_->note_replacing_whole();
}
