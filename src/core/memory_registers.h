#pragma once
// The memory registers. Like the stack, every change goes through the
// operations below, which note it in the log when there is one
// (core/value_history.h); a copy has no log.

#include <cstddef>
#include <utility>
#include <vector>

#include "math/complex.h"

class ValueHistory;

class MemoryRegisters {
 public:
  MemoryRegisters() = default;
  MemoryRegisters(const MemoryRegisters& other) : registers_(other.registers_) {}
  MemoryRegisters(MemoryRegisters&& other) noexcept : registers_(std::move(other.registers_)) {}
  MemoryRegisters& operator=(const MemoryRegisters& other);
  MemoryRegisters& operator=(MemoryRegisters&& other);
  ~MemoryRegisters() = default;

  // Changes are noted in log from now on (none when null).
  void log_to(ValueHistory* log) { log_ = log; }

  std::size_t size() const { return registers_.size(); }
  bool empty() const { return registers_.empty(); }
  const Complex* data() const { return registers_.data(); }
  const Complex& operator[](std::size_t i) const { return registers_[i]; }
  std::vector<Complex>::const_iterator begin() const { return registers_.begin(); }
  std::vector<Complex>::const_iterator end() const { return registers_.end(); }
  const std::vector<Complex>& values() const { return registers_; }
  operator const std::vector<Complex>&() const { return registers_; }

  void set(std::size_t i, Complex v);
  // The registers replaced whole: n of value v, or the values given.
  void assign(std::size_t n, Complex v);
  void assign(std::vector<Complex> values);
  // Keeps registers 0 to n - 1 (as many as exist); new ones are (0, 0).
  void resize(std::size_t n);
  // No registers, and no memory held.
  void release();

  friend bool operator==(const MemoryRegisters& a, const MemoryRegisters& b) {
    return a.registers_ == b.registers_;
  }
  friend bool operator==(const MemoryRegisters& a, const std::vector<Complex>& b) {
    return a.registers_ == b;
  }

 private:
  void replacing_whole();

  std::vector<Complex> registers_;
  ValueHistory* log_ = nullptr;
};
