/*
 * Implements the register operations so that each change is noted when a log is attached. set
 * notes one register's old and new value. The assignments, resize and release first note that the
 * whole set is being replaced. Assignment copies or moves only the values, and this object keeps
 * its own log.
 */
#include "core/memory_registers.h"

#include "core/value_history.h"

MemoryRegisters& MemoryRegisters::operator=(const MemoryRegisters& other) {
  if (this == &other) return *this;
  replacing_whole();
  registers_ = other.registers_;
  return *this;
}

MemoryRegisters& MemoryRegisters::operator=(MemoryRegisters&& other) {
  if (this == &other) return *this;
  replacing_whole();
  registers_ = std::move(other.registers_);
  return *this;
}

void MemoryRegisters::set(std::size_t i, Complex v) {
  Complex& entry = registers_[i];
  // Unlike the stack's set, this notes the change even when the value is unchanged.
  if (log_ != nullptr) log_->note(ValueChange::Kind::kRegister, i, entry, v);
  entry = v;
}

void MemoryRegisters::assign(std::size_t n, Complex v) {
  replacing_whole();
  registers_.assign(n, v);
}

void MemoryRegisters::assign(std::vector<Complex> values) {
  replacing_whole();
  registers_ = std::move(values);
}

void MemoryRegisters::resize(std::size_t n) {
  replacing_whole();
  registers_.resize(n, Complex{});
}

void MemoryRegisters::release() {
  replacing_whole();
  registers_.clear();
  registers_.shrink_to_fit();
}

void MemoryRegisters::replacing_whole() {
  if (log_ != nullptr) log_->note_replacing_whole();
}
