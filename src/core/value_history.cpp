#include "core/value_history.h"

#include <cstring>

namespace {

// Bit for bit: NaN equals itself, -0 differs from +0.
bool same(const Complex& a, const Complex& b) { return std::memcmp(&a, &b, sizeof(Complex)) == 0; }

bool sizes_differ(const CalcValues& a, const CalcValues& b) {
  return a.stack_size != b.stack_size || a.memory_size != b.memory_size || a.stack.size() != b.stack.size() ||
         a.memory.size() != b.memory.size();
}

// Entry i of the stack after a turn by shift: a push brings in zero at x, a
// drop zero at the top.
Complex turned_entry(const ComplexStack& stack, int shift, std::size_t i) {
  const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(i) - shift;
  if (from < 0 || from >= static_cast<std::ptrdiff_t>(stack.size())) return Complex{};
  return stack[static_cast<std::size_t>(from)];
}

std::size_t entries_differing_after_turn(const ComplexStack& before, const ComplexStack& after, int shift) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < after.size(); ++i)
    if (!same(turned_entry(before, shift, i), after[i])) ++n;
  return n;
}

void turn(ComplexStack& stack, int shift) {
  if (stack.size() == 0) return;
  if (shift > 0) stack.push(Complex{});
  if (shift < 0) stack.drop_x();
}

template <typename Entry>
void record_differences(const ComplexStack& from, int shift, const ComplexStack& to,
                        std::vector<Entry>& out) {
  for (std::size_t i = 0; i < to.size(); ++i)
    if (!same(turned_entry(from, shift, i), to[i])) out.push_back({static_cast<std::uint32_t>(i), to[i]});
}

}  // namespace

void ValueHistory::start(const CalcValues& values) {
  start_of_step_ = values;
  done_.clear();
  undone_.clear();
  bytes_ = 0;
  maybe_changed_ = false;
}

ValueHistory::Step ValueHistory::difference(const CalcValues& before, const CalcValues& after) {
  Step step;
  if (sizes_differ(before, after)) {
    step.whole_before = std::make_unique<CalcValues>(before);
    step.whole_after = std::make_unique<CalcValues>(after);
    return step;
  }
  // The stack most often turns by one place and changes x: the turn that
  // leaves the fewest entries to record is kept.
  std::size_t fewest = entries_differing_after_turn(before.stack, after.stack, 0);
  for (int shift : {1, -1}) {
    if (fewest == 0) break;
    const std::size_t n = entries_differing_after_turn(before.stack, after.stack, shift);
    if (n < fewest) {
      fewest = n;
      step.shift = shift;
    }
  }
  record_differences(before.stack, step.shift, after.stack, step.stack_after);
  record_differences(after.stack, -step.shift, before.stack, step.stack_before);
  if (std::memcmp(before.memory.data(), after.memory.data(), before.memory.size() * sizeof(Complex)) != 0) {
    for (std::size_t i = 0; i < after.memory.size(); ++i)
      if (!same(before.memory[i], after.memory[i]))
        step.memory.push_back({static_cast<std::uint32_t>(i), before.memory[i], after.memory[i]});
  }
  return step;
}

void ValueHistory::apply_forward(const Step& step, CalcValues& values) {
  if (step.whole_after) {
    values = *step.whole_after;
    return;
  }
  turn(values.stack, step.shift);
  for (const Entry& e : step.stack_after) values.stack[e.index] = e.value;
  for (const Register& r : step.memory) values.memory[r.index] = r.after;
}

void ValueHistory::apply_back(const Step& step, CalcValues& values) {
  if (step.whole_before) {
    values = *step.whole_before;
    return;
  }
  turn(values.stack, -step.shift);
  for (const Entry& e : step.stack_before) values.stack[e.index] = e.value;
  for (const Register& r : step.memory) values.memory[r.index] = r.before;
}

std::size_t ValueHistory::bytes_of(const Step& step) {
  std::size_t n = sizeof(Step) + step.stack_after.capacity() * sizeof(Entry) +
                  step.stack_before.capacity() * sizeof(Entry) + step.memory.capacity() * sizeof(Register);
  for (const auto* whole : {step.whole_before.get(), step.whole_after.get()})
    if (whole) n += sizeof(CalcValues) + (whole->stack.size() + whole->memory.capacity()) * sizeof(Complex);
  return n;
}

void ValueHistory::drop_oldest_over_limit() {
  while (bytes_ > byte_limit_ && !done_.empty()) {
    bytes_ -= bytes_of(done_.front());
    done_.pop_front();
  }
}

void ValueHistory::end_step(const CalcValues& values) {
  if (!maybe_changed_) return;
  maybe_changed_ = false;
  Step step = difference(start_of_step_, values);
  if (!step.whole_after && step.shift == 0 && step.stack_after.empty() && step.memory.empty()) return;
  apply_forward(step, start_of_step_);
  for (const Step& s : undone_) bytes_ -= bytes_of(s);
  undone_.clear();
  step.stack_after.shrink_to_fit();
  step.stack_before.shrink_to_fit();
  step.memory.shrink_to_fit();
  bytes_ += bytes_of(step);
  done_.push_back(std::move(step));
  drop_oldest_over_limit();
}

bool ValueHistory::undo(CalcValues& values) {
  end_step(values);
  if (done_.empty()) return false;
  apply_back(done_.back(), values);
  apply_back(done_.back(), start_of_step_);
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return true;
}

bool ValueHistory::redo(CalcValues& values) {
  end_step(values);
  if (undone_.empty()) return false;
  apply_forward(undone_.back(), values);
  apply_forward(undone_.back(), start_of_step_);
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return true;
}
