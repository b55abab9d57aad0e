#include "core/complex_stack.h"

#include <algorithm>

#include "core/value_history.h"

ComplexStack& ComplexStack::operator=(const ComplexStack& other) {
  if (this == &other) return *this;
  replacing_whole();
  slots_ = other.slots_;
  base_ = other.base_;
  return *this;
}

ComplexStack& ComplexStack::operator=(ComplexStack&& other) {
  if (this == &other) return *this;
  replacing_whole();
  slots_ = std::move(other.slots_);
  base_ = other.base_;
  return *this;
}

void ComplexStack::set(std::size_t i, Complex v) {
  Complex& entry = slots_[slot(i)];
  if (log_ != nullptr) log_->note(ValueChange::Kind::kEntry, i, entry, v);
  entry = v;
}

void ComplexStack::push(Complex v) {
  if (slots_.empty()) return;
  base_ = base_ == 0 ? slots_.size() - 1 : base_ - 1;
  Complex& x = slots_[base_];
  if (log_ != nullptr && !(same_bits(x, v) && entries_from_are(1, v))) log_->note(ValueChange::Kind::kPush, 0, x, v);
  x = v;
}

void ComplexStack::drop_x() {
  if (slots_.empty()) return;
  Complex& x = slots_[base_];
  if (log_ != nullptr && !entries_from_are(0, Complex{})) log_->note(ValueChange::Kind::kDropX, 0, x, Complex{});
  base_ = slot(1);
  x = Complex{};  // its slot is now the top's
}

void ComplexStack::drop_y() {
  if (slots_.empty()) return;
  if (size() == 1) {  // no y: x goes the way of the top entry
    set(0, Complex{});
    return;
  }
  const Complex x = (*this)[0];
  if (log_ != nullptr && !entries_from_are(1, Complex{})) log_->note(ValueChange::Kind::kDropY, 0, (*this)[1], Complex{});
  base_ = slot(1);  // y is now entry 0, the old slot of x the top
  slots_[base_] = x;
  slots_[slot(size() - 1)] = Complex{};
}

void ComplexStack::assign(std::size_t n, Complex v) {
  replacing_whole();
  slots_.assign(n, v);
  base_ = 0;
}

void ComplexStack::resize(std::size_t n) {
  replacing_whole();
  straighten();
  slots_.resize(n, Complex{});
}

void ComplexStack::release() {
  replacing_whole();
  slots_.clear();
  slots_.shrink_to_fit();
  base_ = 0;
}

std::vector<Complex> ComplexStack::values() const { return {begin(), end()}; }

void ComplexStack::straighten() {
  if (base_ == 0) return;
  std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(base_), slots_.end());
  base_ = 0;
}

void ComplexStack::replacing_whole() {
  if (log_ != nullptr) log_->note_replacing_whole();
}
