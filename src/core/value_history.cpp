#include "core/value_history.h"

#include <algorithm>
#include <cassert>

namespace {

// One change made again or taken back; kWhole is the history's own.
void apply_change(const ValueChange& change, bool forward, CalcValues& values) {
  ComplexStack& stack = values.stack;
  switch (change.kind) {
    case ValueChange::Kind::kPush:
      if (forward) {
        stack.push(change.after);
      } else {
        stack.drop_x();
        stack.set(stack.size() - 1, change.before);
      }
      break;
    case ValueChange::Kind::kDropX:
      // Pushed back, x returns and the top entry the drop emptied is lost.
      forward ? stack.drop_x() : stack.push(change.before);
      break;
    case ValueChange::Kind::kDropY:
      if (forward) {
        stack.drop_y();
      } else {
        const Complex x = stack[0];
        stack.push(change.before);
        stack.set(0, x);
        stack.set(1, change.before);
      }
      break;
    case ValueChange::Kind::kEntry: stack.set(change.index, forward ? change.after : change.before); break;
    case ValueChange::Kind::kRegister: values.memory.set(change.index, forward ? change.after : change.before); break;
    case ValueChange::Kind::kWhole: break;
  }
}

// A step's changes taken back, the last first (never one kept whole).
void undo_changes(std::span<const ValueChange> changes, CalcValues& values) {
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) apply_change(*change, false, values);
}

}  // namespace

void ValueHistory::start(CalcValues& values) {
  values_ = &values;
  values.stack.log_to(this);
  values.memory.log_to(this);
  noting_ = true;
  changes_.clear();
  done_end_ = open_from_ = 0;
  steps_done_ = steps_undone_ = 0;
  changes_unused_ = 0;
  wholes_.clear();
  wholes_done_ = 0;
  whole_bytes_ = 0;
  whole_before_.reset();
#ifndef NDEBUG
  step_start_ = values;
#endif
}

std::size_t ValueHistory::bytes_of(const Whole& whole) {
  std::size_t n = 0;
  for (const CalcValues* v : {&whole.before, &whole.after})
    n += sizeof(CalcValues) + (v->stack.size() + v->memory.size()) * sizeof(Complex);
  return n;
}

// Applies the changes from begin to end, in order or taken back last first.
void ValueHistory::apply(std::size_t begin, std::size_t end, bool forward) {
  struct Pause {
    bool& noting;
    explicit Pause(bool& n) : noting(n) { noting = false; }
    ~Pause() { noting = true; }
  } pause(noting_);
  auto apply_one = [&](const ValueChange& change) {
    if (change.kind != ValueChange::Kind::kWhole) {
      apply_change(change, forward, *values_);
    } else if (forward) {
      *values_ = wholes_[wholes_done_++].after;
    } else {
      *values_ = wholes_[--wholes_done_].before;
    }
  };
  const std::span<const ValueChange> changes(changes_.data() + begin, end - begin);
  if (forward) {
    for (const ValueChange& change : changes) apply_one(change);
  } else {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) apply_one(*change);
  }
#ifndef NDEBUG
  step_start_ = *values_;
#endif
}

// Out of line, so that noting a change stays a few instructions.
[[gnu::noinline]] void ValueHistory::grow() { changes_.reserve(std::max<std::size_t>(64, changes_.size() * 2)); }

void ValueHistory::note_replacing_whole() {
  if (!noting_) return;
  auto before = std::make_unique<CalcValues>(*values_);
  {
    struct Pause {
      bool& noting;
      explicit Pause(bool& n) : noting(n) { noting = false; }
      ~Pause() { noting = true; }
    } pause(noting_);
    undo_changes(std::span(changes_).subspan(open_from_), *before);
  }
  changes_.resize(open_from_);
  whole_before_ = std::move(before);
  noting_ = false;
}

std::size_t ValueHistory::start_of_step_ending_at(std::size_t end) const {
  std::size_t i = end - 1;
  while (!changes_[i].starts_step) --i;
  return i;
}

std::size_t ValueHistory::end_of_step_starting_at(std::size_t start) const {
  std::size_t i = start + 1;
  while (i < open_from_ && !changes_[i].starts_step) ++i;
  return i;
}

// Only between steps or before the first change of one is kept: the steps
// undone are the last in the block.
void ValueHistory::forget_redo() {
  for (std::size_t i = done_end_; i < open_from_; ++i)
    if (changes_[i].kind == ValueChange::Kind::kWhole) {
      whole_bytes_ -= bytes_of(wholes_.back());
      wholes_.pop_back();
    }
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(done_end_),
                 changes_.begin() + static_cast<std::ptrdiff_t>(open_from_));
  open_from_ = done_end_;
  steps_undone_ = 0;
}

// Between steps. The changes of the steps let go stay at the front of the
// block until they are half of it.
void ValueHistory::drop_oldest_over_limit() {
  while (bytes() > byte_limit_ && steps_done_ > 0) {
    if (changes_[changes_unused_].kind == ValueChange::Kind::kWhole) {
      whole_bytes_ -= bytes_of(wholes_.front());
      wholes_.pop_front();
      --wholes_done_;
    }
    changes_unused_ = end_of_step_starting_at(changes_unused_);
    --steps_done_;
  }
  if (changes_unused_ * 2 < changes_.size()) return;
  changes_.erase(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(changes_unused_));
  done_end_ -= changes_unused_;
  open_from_ -= changes_unused_;
  changes_unused_ = 0;
}

// Debug builds prove that each step kept takes the values back to where it
// began: a change made past the notes would show here.
void ValueHistory::check_step_reverses([[maybe_unused]] std::size_t begin, [[maybe_unused]] std::size_t end) {
#ifndef NDEBUG
  CalcValues back = *values_;
  const std::span<const ValueChange> step(changes_.data() + begin, end - begin);
  if (step.size() == 1 && step[0].kind == ValueChange::Kind::kWhole) {
    back = wholes_.back().before;
  } else {
    undo_changes(step, back);
  }
  assert(same_bits(back, step_start_) && "a change to the values was not noted");
  step_start_ = *values_;
#endif
}

// The step replaced an array: its values before and after are kept whole,
// as its one change. False when they are the same (cleared, resized or
// loaded to what they were): no step.
bool ValueHistory::keep_values_whole() {
  const std::unique_ptr<CalcValues> before = std::move(whole_before_);
  noting_ = true;
  if (same_bits(*before, *values_)) return false;
  if (steps_undone_ != 0) forget_redo();
  wholes_.push_back({std::move(*before), *values_});
  whole_bytes_ += bytes_of(wholes_.back());
  ++wholes_done_;
  changes_.push_back({ValueChange::Kind::kWhole, false, 0, Complex{}, Complex{}});
  return true;
}

void ValueHistory::close_step() {
  if (whole_before_ && !keep_values_whole()) return;
  if (steps_undone_ != 0) forget_redo();
  changes_[open_from_].starts_step = true;
  check_step_reverses(open_from_, changes_.size());
  open_from_ = done_end_ = changes_.size();
  ++steps_done_;
  if (bytes() > byte_limit_) drop_oldest_over_limit();
}

bool ValueHistory::undo() {
  end_step();
  if (steps_done_ == 0) return false;
  const std::size_t begin = start_of_step_ending_at(done_end_);
  apply(begin, done_end_, false);
  done_end_ = begin;
  --steps_done_;
  ++steps_undone_;
  return true;
}

bool ValueHistory::redo() {
  end_step();
  if (steps_undone_ == 0) return false;
  const std::size_t end = end_of_step_starting_at(done_end_);
  apply(done_end_, end, true);
  done_end_ = end;
  ++steps_done_;
  --steps_undone_;
  return true;
}
