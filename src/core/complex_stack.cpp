#include "core/complex_stack.h"

#include <algorithm>

void ComplexStack::push(Complex v) {
  if (slots_.empty()) return;
  base_ = base_ == 0 ? slots_.size() - 1 : base_ - 1;
  slots_[base_] = v;
}

void ComplexStack::drop_y() {
  if (slots_.empty()) return;
  const Complex x = (*this)[0];
  base_ = slot(1);  // y is now entry 0, the old slot of x the top
  (*this)[0] = x;
  (*this)[size() - 1] = Complex{};
}

void ComplexStack::drop_x() {
  if (slots_.empty()) return;
  base_ = slot(1);
  (*this)[size() - 1] = Complex{};
}

void ComplexStack::assign(std::size_t n, Complex v) {
  slots_.assign(n, v);
  base_ = 0;
}

void ComplexStack::resize(std::size_t n) {
  straighten();
  slots_.resize(n, Complex{});
}

void ComplexStack::release() {
  slots_.clear();
  slots_.shrink_to_fit();
  base_ = 0;
}

std::vector<Complex> ComplexStack::values() const { return {begin(), end()}; }

void ComplexStack::copy_values_to(std::vector<Complex>& out) const {
  out.resize(slots_.size());
  const auto x = slots_.begin() + static_cast<std::ptrdiff_t>(base_);
  std::copy(slots_.begin(), x, std::copy(x, slots_.end(), out.begin()));
}

void ComplexStack::straighten() {
  if (base_ == 0) return;
  std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(base_), slots_.end());
  base_ = 0;
}
