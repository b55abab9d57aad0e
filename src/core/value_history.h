#pragma once
// The steps that undo takes back and redo applies again. A step is kept as
// what changed, not as a copy of the values: the stack as a turn of the ring
// by one place (a push or a drop) plus the entries that differ after it, the
// memory as the registers that differ. Only a step that changes a size keeps
// the values before and after whole. The changes of all steps share a few
// blocks, so that ending a step allocates nothing in the common case.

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
  // in which nothing was noted is not compared at all, and the memory only
  // when a change to it was noted.
  void note_change(bool memory_too) {
    stack_may_change_ = true;
    memory_may_change_ = memory_may_change_ || memory_too;
  }
  // Ends the step: when values differ from where it began, the difference is
  // a step to undo and the steps undone can no longer be redone.
  void end_step(const CalcValues& values);
  // Ends the step, then takes the last step back; false when there is none.
  bool undo(CalcValues& values);
  // Ends the step, then applies the last step undone again; false when there
  // is none (a step just ended has emptied the list).
  bool redo(CalcValues& values);

  std::size_t undo_steps() const { return applied_; }
  std::size_t redo_steps() const { return steps_.size() - applied_; }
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
  struct Whole {
    CalcValues before;
    CalcValues after;
  };
  struct Step {
    // Forward: the stack turns by `shift` (+1 as a push of zero, -1 as a drop
    // of x), then takes its entries after; back: it turns by -shift, then
    // takes its entries before. The entries are in the shared blocks from
    // first_entry (numbered from the first ever kept), after then before.
    int shift = 0;
    std::uint32_t entries_after = 0;
    std::uint32_t entries_before = 0;
    std::uint32_t registers = 0;
    std::uint64_t first_entry = 0;
    std::uint64_t first_register = 0;
    std::unique_ptr<Whole> whole;  // set instead when a size changed
  };

  void snapshot(const CalcValues& values);
  bool sizes_differ(const CalcValues& values) const;
  void record_stack(const std::vector<Complex>& now, Step& step);
  void record_unturned(const std::vector<Complex>& now, Step& step);
  void record_turned_ends(const std::vector<Complex>& now, Step& step);
  void record_turned(const std::vector<Complex>& now, Step& step);
  void record_memory(const std::vector<Complex>& now, Step& step);
  void apply(const Step& step, bool forward, CalcValues& values) const;
  std::size_t bytes_of(const Step& step) const;
  void forget_redo();
  void drop_oldest_over_limit();

  std::size_t byte_limit_;
  // The values where the step began, the stack from x upwards.
  std::vector<Complex> stack_;
  std::vector<Complex> memory_;
  int stack_size_ = 0;
  int memory_size_ = 0;
  std::vector<Complex> now_;  // kept to spare an allocation per step

  std::deque<Step> steps_;  // the first applied_ are done, the rest undone
  std::size_t applied_ = 0;
  std::vector<Entry> entries_;
  std::vector<Register> registers_;
  // Changes let go from the front of the blocks, and changes at their front
  // that belong to steps no longer kept.
  std::uint64_t entries_dropped_ = 0;
  std::uint64_t registers_dropped_ = 0;
  std::size_t entries_unused_ = 0;
  std::size_t registers_unused_ = 0;
  std::size_t bytes_ = 0;
  bool stack_may_change_ = false;
  bool memory_may_change_ = false;
};
