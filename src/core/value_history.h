#pragma once
// The steps that undo takes back and redo applies again. The stack and the
// memory note each change here as they make it, so a step is kept as what it
// changed, never found by comparing the values: ending one costs a few
// instructions, and a step that changes x holds one change of 40 bytes. Only
// a step that replaced an array whole (a new size, a load, a clear) keeps the
// values before and after it whole.
//
// All changes are in one block, each step's first marked: those of the steps
// done, those of the steps undone (still to redo), then those of the step
// under way.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "core/calc_values.h"
#include "core/complex.h"

struct ValueChange {
  enum class Kind : std::uint8_t {
    kPush,      // the stack turns up and x goes from `before` (the top lost) to `after`
    kDropX,     // x (`before`) goes, the entries move down and the top becomes (0, 0)
    kDropY,     // y (`before`) goes, the entries above it move down and the top becomes (0, 0)
    kEntry,     // stack entry `index` from `before` to `after`
    kRegister,  // memory register `index` from `before` to `after`
    kWhole,     // the values replaced whole: the step's values before and after are kept
  };
  Kind kind;
  bool starts_step = false;
  std::uint32_t index = 0;
  Complex before;
  Complex after;
};

class ValueHistory {
 public:
  // The oldest steps go first when the steps together would hold more.
  static constexpr std::size_t kDefaultByteLimit = 16u << 20;

  explicit ValueHistory(std::size_t byte_limit = kDefaultByteLimit) : byte_limit_(byte_limit) {}
  ValueHistory(const ValueHistory&) = delete;
  ValueHistory& operator=(const ValueHistory&) = delete;

  // Forgets every step and follows the changes of values from now on: as
  // they are now is where undo stops. values must stay where it is.
  void start(CalcValues& values);
  // Ends the step: the changes made since it began are a step to undo, and
  // the steps undone can no longer be redone. Nothing when nothing changed.
  void end_step() {
    if (changes_.size() > open_from_ || whole_before_) close_step();
  }
  // Ends the step, then takes the last step back; false when there is none.
  bool undo();
  // Ends the step, then applies the last step undone again; false when there
  // is none (a step just ended has emptied the list).
  bool redo();

  std::size_t undo_steps() const { return steps_done_; }
  std::size_t redo_steps() const { return steps_undone_; }
  // What the kept steps hold, in bytes, the values kept whole included.
  std::size_t bytes() const { return (open_from_ - changes_unused_) * sizeof(ValueChange) + whole_bytes_; }

  // Called by the stack and the memory as they change; inline, for every
  // push, drop and write of the live values comes here. A write that leaves
  // every bit as it was is no change.
  void note(ValueChange::Kind kind, std::size_t index, Complex before, Complex after) {
    if (!noting_) return;
    if ((kind == ValueChange::Kind::kEntry || kind == ValueChange::Kind::kRegister) && same_bits(before, after))
      return;
    if (changes_.size() == changes_.capacity()) [[unlikely]]
      grow();
    changes_.push_back({kind, false, static_cast<std::uint32_t>(index), before, after});
  }
  // Before an array is replaced whole: the values as the step found them are
  // kept whole, and nothing more is noted until the step ends.
  void note_replacing_whole();

 private:
  struct Whole {
    CalcValues before;
    CalcValues after;
  };

  void grow();
  void close_step();
  bool keep_values_whole();
  void forget_redo();
  void drop_oldest_over_limit();
  std::size_t start_of_step_ending_at(std::size_t end) const;
  std::size_t end_of_step_starting_at(std::size_t start) const;
  void apply(std::size_t begin, std::size_t end, bool forward);
  static std::size_t bytes_of(const Whole& whole);
  void check_step_reverses(std::size_t begin, std::size_t end);

  std::size_t byte_limit_;
  CalcValues* values_ = nullptr;
  // False before start, while undo and redo apply a step, and once the step
  // under way has replaced an array.
  bool noting_ = false;

  std::vector<ValueChange> changes_;
  std::size_t done_end_ = 0;   // the changes of the steps done end here,
  std::size_t open_from_ = 0;  // those of the steps undone here
  std::size_t steps_done_ = 0;
  std::size_t steps_undone_ = 0;
  // Changes at the front of the block of steps no longer kept, let go in bulk.
  std::size_t changes_unused_ = 0;
  // The values of the kWhole changes, in the order of the block.
  std::deque<Whole> wholes_;
  std::size_t wholes_done_ = 0;
  std::size_t whole_bytes_ = 0;
  // Set when the step under way replaced an array: the values before it.
  std::unique_ptr<CalcValues> whole_before_;
#ifndef NDEBUG
  // The values where the step began, to prove each step takes itself back.
  CalcValues step_start_;
#endif
};
