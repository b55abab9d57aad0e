#pragma once
// The steps that undo takes back and redo applies again. A step is kept as
// what changed, not as a copy of the values: the stack as a turn of the ring
// by one place (a push or a drop) plus the entries that differ after it, the
// memory as the registers that differ. Only a step that changes a size keeps
// the values before and after whole.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/calc_values.h"

class ValueHistory {
 public:
  // The oldest steps go first when the steps together would hold more.
  static constexpr std::size_t kDefaultByteLimit = 16u << 20;

  explicit ValueHistory(std::size_t byte_limit = kDefaultByteLimit) : byte_limit_(byte_limit) {}

  // Forgets every step: values is where undo stops.
  void start(const CalcValues& values);
  // Something that may change the values has run since the step began; a step
  // in which nothing was noted is not compared at all.
  void note_change() { maybe_changed_ = true; }
  // Ends the step: when values differ from where it began, the difference is
  // a step to undo and the steps undone can no longer be redone.
  void end_step(const CalcValues& values);
  // Ends the step, then takes the last step back; false when there is none.
  bool undo(CalcValues& values);
  // Ends the step, then applies the last step undone again; false when there
  // is none (a step just ended has emptied the list).
  bool redo(CalcValues& values);

  std::size_t undo_steps() const { return done_.size(); }
  std::size_t redo_steps() const { return undone_.size(); }
  // What the kept steps hold, in bytes, the blocks they own included.
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::uint32_t index;
    Complex value;
  };
  struct Register {
    std::uint32_t index;
    Complex before;
    Complex after;
  };
  struct Step {
    // Forward: the stack turns by `shift` (+1 as a push of zero, -1 as a drop
    // of x), then takes `stack_after`; back: it turns by -shift, then takes
    // `stack_before`.
    int shift = 0;
    std::vector<Entry> stack_after;
    std::vector<Entry> stack_before;
    std::vector<Register> memory;
    // Set instead when a size changed.
    std::unique_ptr<CalcValues> whole_before;
    std::unique_ptr<CalcValues> whole_after;
  };

  static Step difference(const CalcValues& before, const CalcValues& after);
  static void apply_forward(const Step& step, CalcValues& values);
  static void apply_back(const Step& step, CalcValues& values);
  static std::size_t bytes_of(const Step& step);
  void drop_oldest_over_limit();

  std::size_t byte_limit_;
  CalcValues start_of_step_;
  std::deque<Step> done_;
  std::deque<Step> undone_;
  std::size_t bytes_ = 0;
  bool maybe_changed_ = false;
};
