#include "core/value_history.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <new>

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

// Nothing is noted while the history itself moves the values.
class NotNoting {
 public:
  explicit NotNoting(bool& noting) : noting_(noting), was_(noting) { noting_ = false; }
  ~NotNoting() { noting_ = was_; }
  NotNoting(const NotNoting&) = delete;
  NotNoting& operator=(const NotNoting&) = delete;

 private:
  bool& noting_;
  bool was_;
};

std::size_t copy_bytes(const CalcValues& values) {
  return sizeof(CalcValues) + (values.stack.size() + values.memory.size()) * sizeof(Complex);
}

}  // namespace

ValueHistory::ValueHistory(std::size_t budget, std::size_t ring_changes)
    : budget_(budget), ring_changes_(std::bit_ceil(std::max<std::size_t>(ring_changes, 16))) {}

void ValueHistory::start(CalcValues& values) {
  values_ = &values;
  values.stack.log_to(this);
  values.memory.log_to(this);
  noting_ = true;
  off_ = false;
  first_ = done_end_ = open_from_ = end_ = check_at_ = 0;
  marks_ = 0;
  line_pending_ = false;
  steps_done_ = steps_undone_ = 0;
  wholes_.clear();
  wholes_done_ = 0;
  whole_bytes_ = 0;
  whole_before_.reset();
  line_redo_.clear();
  line_redo_.shrink_to_fit();
#ifndef NDEBUG
  step_start_ = values;
#endif
}

std::size_t ValueHistory::bytes() const {
  std::size_t n = ring_ ? ring_changes_ * sizeof(ValueChange) : 0;
  n += whole_bytes_ + line_redo_.capacity() * sizeof(ValueChange);
  if (whole_before_) n += copy_bytes(*whole_before_);
  return n;
}

std::size_t ValueHistory::bytes_of(const Whole& whole) {
  return sizeof(Whole) + copy_bytes(whole.before) + copy_bytes(whole.after);
}

void ValueHistory::FreeBlock::operator()(ValueChange* block) const { std::free(block); }

// Memory is asked for once; its pages are only touched as changes fill them.
bool ValueHistory::allocate_ring() {
  void* block = std::malloc(ring_changes_ * sizeof(ValueChange));
  if (block == nullptr) return false;
  ring_.reset(static_cast<ValueChange*>(block));
  mask_ = ring_changes_ - 1;
  return true;
}

void ValueHistory::switch_off() {
  start(*values_);
  noting_ = false;
  off_ = true;
}

// The slow path of note(): the change about to be noted begins a step that
// was not prepared for, or a line, finds the ring full, or would make the
// step cost more than a copy of the values.
bool ValueHistory::prepare_for_change() {
  if (!ring_ && !allocate_ring()) {
    switch_off();
    return false;
  }
  if (end_ == open_from_) {
    begin_step();
  } else if (line_pending_) {
    marks_ |= ValueChange::kStartsLine;
    if (!redoing_line_) line_redo_.clear();
  }
  line_pending_ = false;
  if (end_ - open_from_ >= step_limit_) {
    keep_step_whole();
    return false;
  }
  if (end_ - first_ >= ring_changes_) {
    // The oldest steps go a few at a time, so that a full ring does not take
    // this path at every change.
    while (steps_done_ > 0 && end_ - first_ > ring_changes_ - ring_changes_ / 16) drop_oldest_step();
  }
  update_check();
  return true;
}

// The first change of a step: the steps undone can no longer be redone, and
// the step may hold as many changes as a copy of the values would cost.
void ValueHistory::begin_step() {
  if (steps_undone_ != 0) forget_redo();
  if (!redoing_line_) line_redo_.clear();
  marks_ = ValueChange::kStartsStep | ValueChange::kStartsLine;
  step_limit_ = std::clamp<std::size_t>(copy_bytes(*values_) / sizeof(ValueChange), 8, ring_changes_ / 2);
}

// Between steps: what the next step's first change needs is done now, so
// that it is noted as any other change. Where there is more to do (steps
// undone to forget, no ring yet), the first change takes the slow path.
void ValueHistory::prepare_next_step() {
  if (steps_undone_ != 0 || !ring_) {
    check_at_ = end_;
    return;
  }
  begin_step();
  update_check();
}

void ValueHistory::update_check() { check_at_ = std::min(first_ + ring_changes_, open_from_ + step_limit_); }

// Only with no change of the step under way noted yet: the steps undone are
// the last in the ring.
void ValueHistory::forget_redo() {
  assert(end_ == open_from_);
  for (Position p = done_end_; p < open_from_; ++p)
    if (at(p).kind == ValueChange::Kind::kWhole) {
      whole_bytes_ -= bytes_of(wholes_.back());
      wholes_.pop_back();
    }
  end_ = open_from_ = done_end_;
  steps_undone_ = 0;
}

void ValueHistory::drop_oldest_step() {
  assert(steps_done_ > 0);
  if (at(first_).kind == ValueChange::Kind::kWhole) {
    whole_bytes_ -= bytes_of(wholes_.front());
    wholes_.pop_front();
    --wholes_done_;
  }
  first_ = end_of_step_starting_at(first_);
  --steps_done_;
}

ValueHistory::Position ValueHistory::end_of_step_starting_at(Position start) const {
  Position p = start + 1;
  while (p < open_from_ && (at(p).marks & ValueChange::kStartsStep) == 0) ++p;
  return p;
}

ValueHistory::Position ValueHistory::start_of_step_ending_at(Position end) const {
  Position p = end - 1;
  while ((at(p).marks & ValueChange::kStartsStep) == 0) --p;
  return p;
}

ValueHistory::Position ValueHistory::start_of_last_line() const {
  Position p = end_ - 1;
  while ((at(p).marks & (ValueChange::kStartsLine | ValueChange::kStartsStep)) == 0) --p;
  return p;
}

void ValueHistory::undo_changes(Position begin, Position end, CalcValues& values) const {
  for (Position p = end; p > begin; --p) apply_change(at(p - 1), false, values);
}

void ValueHistory::apply_whole(bool forward) {
  if (forward) {
    *values_ = wholes_[wholes_done_++].after;
  } else {
    *values_ = wholes_[--wholes_done_].before;
  }
}

// Applies the changes from begin to end, in order or taken back last first.
void ValueHistory::apply(Position begin, Position end, bool forward) {
  const NotNoting quiet(noting_);
  auto apply_one = [&](Position p) {
    if (at(p).kind == ValueChange::Kind::kWhole) {
      apply_whole(forward);
    } else {
      apply_change(at(p), forward, *values_);
    }
  };
  if (forward) {
    for (Position p = begin; p < end; ++p) apply_one(p);
  } else {
    for (Position p = end; p > begin; --p) apply_one(p - 1);
  }
#ifndef NDEBUG
  step_start_ = *values_;
#endif
}

void ValueHistory::note_replacing_whole() {
  if (noting_) keep_step_whole();
}

// The step under way stops noting: the values as it found them are kept
// whole (its changes taken back on a copy), and at its end the values as it
// left them. Memory gives way in order: the oldest steps, then the history.
void ValueHistory::keep_step_whole() {
  std::unique_ptr<CalcValues> before;
  for (;;) {
    try {
      before = std::make_unique<CalcValues>(*values_);
      break;
    } catch (const std::bad_alloc&) {
      if (steps_done_ == 0) {
        switch_off();
        return;
      }
      drop_oldest_step();
    }
  }
  undo_changes(open_from_, end_, *before);
  end_ = open_from_;
  marks_ = 0;
  whole_before_ = std::move(before);
  noting_ = false;
}

// Debug builds prove that each step kept takes the values back to where it
// began: a change made past the notes would show here.
void ValueHistory::check_step_reverses([[maybe_unused]] Position begin, [[maybe_unused]] Position end) {
#ifndef NDEBUG
  CalcValues back = *values_;
  if (end - begin == 1 && at(begin).kind == ValueChange::Kind::kWhole) {
    back = wholes_.back().before;
  } else {
    undo_changes(begin, end, back);
  }
  assert(same_bits(back, step_start_) && "a change to the values was not noted");
  step_start_ = *values_;
#endif
}

void ValueHistory::close_step() {
  if (whole_before_) {
    keep_values_whole();
  } else {
    check_step_reverses(open_from_, end_);
    open_from_ = done_end_ = end_;
    ++steps_done_;
    // A step of changes leaves the sizes, and so the limit of a step, as
    // they were: the next step is ready at once.
    marks_ = ValueChange::kStartsStep | ValueChange::kStartsLine;
    update_check();
    return;
  }
  prepare_next_step();
}

// Room for a step kept whole of the given size, the oldest steps let go;
// false when even with none left it would not fit.
bool ValueHistory::make_room_for_whole(std::size_t bytes) {
  if (!ring_ && !allocate_ring()) return false;
  while (steps_done_ > 0 && (this->bytes() + bytes > budget_ || end_ - first_ >= ring_changes_)) drop_oldest_step();
  return this->bytes() + bytes <= budget_ && end_ - first_ < ring_changes_;
}

// The step kept whole ends: its values before and after are its one change.
// When they are the same (cleared, resized or loaded to what they were), it
// is no step.
void ValueHistory::keep_values_whole() {
  const std::unique_ptr<CalcValues> before = std::move(whole_before_);
  noting_ = true;
  if (same_bits(*before, *values_)) return;
  forget_redo();
  try {
    Whole whole{std::move(*before), *values_};
    if (!make_room_for_whole(bytes_of(whole))) {
      // Too large for the budget even alone: undo stops here.
      start(*values_);
      return;
    }
    wholes_.push_back(std::move(whole));
  } catch (const std::bad_alloc&) {
    switch_off();
    return;
  }
  whole_bytes_ += bytes_of(wholes_.back());
  ++wholes_done_;
  at(end_) = {ValueChange::Kind::kWhole, ValueChange::kStartsStep | ValueChange::kStartsLine, 0, {}, {}};
  check_step_reverses(end_, end_ + 1);
  open_from_ = done_end_ = ++end_;
  ++steps_done_;
}

bool ValueHistory::undo() {
  end_step();
  if (steps_done_ == 0) return false;
  const Position begin = start_of_step_ending_at(done_end_);
  apply(begin, done_end_, false);
  done_end_ = begin;
  --steps_done_;
  ++steps_undone_;
  check_at_ = end_;
  return true;
}

bool ValueHistory::redo() {
  end_step();
  if (steps_undone_ == 0) return false;
  const Position end = end_of_step_starting_at(done_end_);
  apply(done_end_, end, true);
  done_end_ = end;
  ++steps_done_;
  --steps_undone_;
  check_at_ = end_;
  return true;
}

bool ValueHistory::undo_line() {
  if (off_) return false;
  if (whole_before_) {
    const NotNoting quiet(noting_);
    *values_ = *whole_before_;
    return true;
  }
  if (end_ == open_from_) return undo();
  const Position line = start_of_last_line();
  try {
    const std::size_t first = line_redo_.size();
    for (Position p = line; p < end_; ++p) line_redo_.push_back(at(p));
    line_redo_[first].marks = ValueChange::kStartsLine;
  } catch (const std::bad_alloc&) {
    line_redo_.clear();  // taken back all the same, only not to redo
  }
  {
    const NotNoting quiet(noting_);
    undo_changes(line, end_, *values_);
  }
  end_ = line;
  check_at_ = end_;
  return true;
}

bool ValueHistory::redo_line() {
  if (off_) return false;
  // With no line to apply again, steps undone before the play are there to
  // redo only while the play has changed nothing: a change forgets them. Then
  // redo() ends no step, for the step under way holds no change.
  if (line_redo_.empty()) return whole_before_ || steps_undone_ == 0 ? false : redo();
  std::size_t first = line_redo_.size() - 1;
  while ((line_redo_[first].marks & ValueChange::kStartsLine) == 0) --first;
  std::vector<ValueChange> line;
  try {
    line.assign(line_redo_.begin() + static_cast<std::ptrdiff_t>(first), line_redo_.end());
  } catch (const std::bad_alloc&) {
    line_redo_.clear();
    return false;
  }
  line_redo_.resize(first);
  // Applied as a new line of the step, noted as any other.
  begin_line();
  redoing_line_ = true;
  for (const ValueChange& change : line) apply_change(change, true, *values_);
  redoing_line_ = false;
  return true;
}
