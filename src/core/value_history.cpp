#include "core/value_history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Bit for bit: NaN equals itself, -0 differs from +0.
bool same(const Complex& a, const Complex& b) {
  return std::bit_cast<std::uint64_t>(a.real()) == std::bit_cast<std::uint64_t>(b.real()) &&
         std::bit_cast<std::uint64_t>(a.imag()) == std::bit_cast<std::uint64_t>(b.imag());
}

// The first n kept changes belong to a step no longer kept: they are let go
// in bulk once they are half the block.
template <typename Change>
void drop_front(std::vector<Change>& block, std::size_t& unused, std::uint64_t& dropped, std::size_t n) {
  unused += n;
  if (unused * 2 < block.size()) return;
  block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(unused));
  dropped += unused;
  unused = 0;
}

bool same_run(const Complex* a, const Complex* b, std::size_t n) {
  return n == 0 || std::memcmp(a, b, n * sizeof(Complex)) == 0;
}

// Entry i of the entries v after a turn by shift: a push brings in zero at x,
// a drop zero at the top.
Complex turned(const std::vector<Complex>& v, int shift, std::size_t i) {
  const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(i) - shift;
  if (from < 0 || from >= static_cast<std::ptrdiff_t>(v.size())) return Complex{};
  return v[static_cast<std::size_t>(from)];
}

// The turn that leaves the fewest entries to record, judged on y alone: any
// turn gives a right step, the best only a smaller one.
int likely_shift(const std::vector<Complex>& before, const std::vector<Complex>& after) {
  if (after.size() < 3) return 0;
  if (same(after[1], before[1])) return 0;
  if (same(after[1], before[0])) return 1;
  if (same(after[1], before[2])) return -1;
  return 0;
}

void turn(ComplexStack& stack, int shift) {
  if (shift > 0) stack.push(Complex{});
  if (shift < 0) stack.drop_x();
}

}  // namespace

void ValueHistory::snapshot(const CalcValues& values) {
  values.stack.copy_values_to(stack_);
  memory_ = values.memory;
  stack_size_ = values.stack_size;
  memory_size_ = values.memory_size;
}

void ValueHistory::start(const CalcValues& values) {
  snapshot(values);
  steps_.clear();
  applied_ = 0;
  entries_.clear();
  registers_.clear();
  entries_dropped_ = registers_dropped_ = 0;
  entries_unused_ = registers_unused_ = 0;
  bytes_ = 0;
  stack_may_change_ = false;
  memory_may_change_ = false;
}

bool ValueHistory::sizes_differ(const CalcValues& values) const {
  return values.stack_size != stack_size_ || values.memory_size != memory_size_ ||
         values.stack.size() != stack_.size() || values.memory.size() != memory_.size();
}

// Entries after the turn, then the entries before it, into the shared block.
void ValueHistory::record_stack(const std::vector<Complex>& now, Step& step) {
  const std::size_t n = now.size();
  const int shift = likely_shift(stack_, now);
  step.shift = shift;
  step.first_entry = entries_dropped_ + entries_.size();
  if (shift == 0) {
    record_unturned(now, step);
  } else if (n > 0 &&
             same_run(stack_.data() + (shift < 0 ? 1 : 0), now.data() + (shift > 0 ? 1 : 0), n - 1)) {
    // Only the entry that comes in at each end can differ.
    record_turned_ends(now, step);
  } else {
    record_turned(now, step);
  }
}

// Same places: an entry that differs is recorded after and before. Runs of
// equal entries are passed over a block at a time.
void ValueHistory::record_unturned(const std::vector<Complex>& now, Step& step) {
  constexpr std::size_t kBlock = 8;
  const std::size_t begin = entries_.size();
  const std::size_t n = now.size();
  for (std::size_t block = 0; block < n; block += kBlock) {
    const std::size_t end = std::min(n, block + kBlock);
    if (same_run(stack_.data() + block, now.data() + block, end - block)) continue;
    for (std::size_t i = block; i < end; ++i)
      if (!same(stack_[i], now[i])) entries_.push_back({static_cast<std::uint32_t>(i), now[i]});
  }
  const std::size_t end = entries_.size();
  for (std::size_t k = begin; k < end; ++k) {
    const std::uint32_t i = entries_[k].index;
    entries_.push_back({i, stack_[i]});
  }
  step.entries_after = step.entries_before = static_cast<std::uint32_t>(end - begin);
}

void ValueHistory::record_turned_ends(const std::vector<Complex>& now, Step& step) {
  const std::size_t top = now.size() - 1;
  for (int side = 0; side < 2; ++side) {
    const std::vector<Complex>& from = side == 0 ? stack_ : now;
    const std::vector<Complex>& to = side == 0 ? now : stack_;
    const int turn_by = side == 0 ? step.shift : -step.shift;
    const std::size_t i = turn_by > 0 ? 0 : top;
    const bool differs = !same(turned(from, turn_by, i), to[i]);
    if (differs) entries_.push_back({static_cast<std::uint32_t>(i), to[i]});
    (side == 0 ? step.entries_after : step.entries_before) = differs ? 1 : 0;
  }
}

void ValueHistory::record_turned(const std::vector<Complex>& now, Step& step) {
  for (int side = 0; side < 2; ++side) {
    const std::vector<Complex>& from = side == 0 ? stack_ : now;
    const std::vector<Complex>& to = side == 0 ? now : stack_;
    const int turn_by = side == 0 ? step.shift : -step.shift;
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < to.size(); ++i)
      if (!same(turned(from, turn_by, i), to[i])) {
        entries_.push_back({static_cast<std::uint32_t>(i), to[i]});
        ++count;
      }
    (side == 0 ? step.entries_after : step.entries_before) = count;
  }
}

void ValueHistory::record_memory(const std::vector<Complex>& now, Step& step) {
  step.first_register = registers_dropped_ + registers_.size();
  if (same_run(memory_.data(), now.data(), now.size())) return;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!same(memory_[i], now[i])) {
      registers_.push_back({static_cast<std::uint32_t>(i), memory_[i], now[i]});
      ++step.registers;
    }
}

void ValueHistory::apply(const Step& step, bool forward, CalcValues& values) const {
  if (step.whole) {
    values = forward ? step.whole->after : step.whole->before;
    return;
  }
  turn(values.stack, forward ? step.shift : -step.shift);
  const std::size_t first = step.first_entry - entries_dropped_ + (forward ? 0 : step.entries_after);
  const std::size_t count = forward ? step.entries_after : step.entries_before;
  for (std::size_t k = first; k < first + count; ++k) values.stack[entries_[k].index] = entries_[k].value;
  const std::size_t first_register = step.first_register - registers_dropped_;
  for (std::size_t k = first_register; k < first_register + step.registers; ++k)
    values.memory[registers_[k].index] = forward ? registers_[k].after : registers_[k].before;
}

std::size_t ValueHistory::bytes_of(const Step& step) const {
  std::size_t n = sizeof(Step) + (step.entries_after + step.entries_before) * sizeof(Entry) +
                  step.registers * sizeof(Register);
  if (step.whole)
    for (const CalcValues* v : {&step.whole->before, &step.whole->after})
      n += sizeof(CalcValues) + (v->stack.size() + v->memory.size()) * sizeof(Complex);
  return n;
}

void ValueHistory::forget_redo() {
  while (steps_.size() > applied_) {
    const Step& last = steps_.back();
    bytes_ -= bytes_of(last);
    entries_.resize(entries_.size() - last.entries_after - last.entries_before);
    registers_.resize(registers_.size() - last.registers);
    steps_.pop_back();
  }
}

void ValueHistory::drop_oldest_over_limit() {
  while (bytes_ > byte_limit_ && applied_ > 0) {
    const Step& oldest = steps_.front();
    bytes_ -= bytes_of(oldest);
    drop_front(entries_, entries_unused_, entries_dropped_, oldest.entries_after + oldest.entries_before);
    drop_front(registers_, registers_unused_, registers_dropped_, oldest.registers);
    steps_.pop_front();
    --applied_;
  }
}

void ValueHistory::end_step(const CalcValues& values) {
  if (!stack_may_change_) return;
  const bool memory_too = memory_may_change_;
  stack_may_change_ = memory_may_change_ = false;
  Step step;
  if (sizes_differ(values)) {
    forget_redo();
    step.first_entry = entries_dropped_ + entries_.size();
    step.first_register = registers_dropped_ + registers_.size();
    step.whole = std::make_unique<Whole>();
    step.whole->after = values;
    step.whole->before.stack.assign(stack_.size(), Complex{});
    for (std::size_t i = 0; i < stack_.size(); ++i) step.whole->before.stack[i] = stack_[i];
    step.whole->before.memory = memory_;
    step.whole->before.stack_size = stack_size_;
    step.whole->before.memory_size = memory_size_;
    snapshot(values);
  } else {
    values.stack.copy_values_to(now_);
    const bool memory_same = !memory_too || same_run(memory_.data(), values.memory.data(), memory_.size());
    if (redo_steps() > 0) {
      if (memory_same && same_run(stack_.data(), now_.data(), now_.size())) return;
      forget_redo();
    }
    record_stack(now_, step);
    if (step.entries_after + step.entries_before == 0 && step.shift == 0 && memory_same) return;
    stack_.swap(now_);
    if (!memory_same) {
      record_memory(values.memory, step);
      memory_ = values.memory;
    } else {
      step.first_register = registers_dropped_ + registers_.size();
    }
  }
  bytes_ += bytes_of(step);
  steps_.push_back(std::move(step));
  ++applied_;
  drop_oldest_over_limit();
}

bool ValueHistory::undo(CalcValues& values) {
  end_step(values);
  if (applied_ == 0) return false;
  --applied_;
  apply(steps_[applied_], false, values);
  snapshot(values);
  return true;
}

bool ValueHistory::redo(CalcValues& values) {
  end_step(values);
  if (applied_ == steps_.size()) return false;
  apply(steps_[applied_], true, values);
  ++applied_;
  snapshot(values);
  return true;
}
