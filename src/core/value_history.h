#pragma once
// The steps that undo takes back and redo applies again, within a fixed
// budget of memory. The stack and the memory note each change here as they
// make it, so a step is kept as what it changed, never found by comparing the
// values: ending one costs a few instructions, and a step that changes x
// holds one change of 40 bytes.
//
// The changes live in a ring of fixed size, allocated once: those of the
// steps done, those of the steps undone (still to redo), then those of the
// step under way, each step's first marked. When the ring is full the oldest
// step gives its place to the new changes; nothing is grown or copied.
//
// A step that replaced an array whole (a new size, a load, a clear), and a
// step whose changes would cost more than a copy of the values (a long macro
// play), keeps the values before and after it whole instead, in a second
// budget; the oldest steps go when it is spent.
//
// Lines within a step (the lines of a macro play) are marked too, so that an
// undo typed in a macro takes back the macro's last line, as it did while the
// macro was recorded.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/calc_values.h"
#include "math/complex.h"

struct ValueChange {
  enum class Kind : std::uint8_t {
    kPush,      // the stack turns up and x goes from `before` (the top lost) to `after`
    kDropX,     // x (`before`) goes, the entries move down and the top becomes (0, 0)
    kDropY,     // y (`before`) goes, the entries above it move down and the top becomes (0, 0)
    kEntry,     // stack entry `index` from `before` to `after`
    kRegister,  // memory register `index` from `before` to `after`
    kWhole,     // the values replaced whole: the step's values before and after are kept
  };
  static constexpr std::uint8_t kStartsStep = 1;
  static constexpr std::uint8_t kStartsLine = 2;

  Kind kind;
  std::uint8_t marks = 0;
  std::uint32_t index = 0;
  Complex before;
  Complex after;
};

class ValueHistory {
 public:
  // What the history may hold in all, counted as allocated: the ring, and
  // the values kept whole. Enough for 1,000 steps of a few changes each and
  // for more than 10 steps that replace arrays of kMaxEntries whole.
  static constexpr std::size_t kDefaultBudget = 4u << 20;
  static constexpr std::size_t kRingChanges = 4096;

  explicit ValueHistory(std::size_t budget = kDefaultBudget, std::size_t ring_changes = kRingChanges);
  ValueHistory(const ValueHistory&) = delete;
  ValueHistory& operator=(const ValueHistory&) = delete;

  // Forgets every step and follows the changes of values from now on: as
  // they are now is where undo stops. values must stay where it is.
  void start(CalcValues& values);
  // Follows the changes of values again after another history followed them
  // for a while, every step kept: the values must be as they were when this
  // one last saw them.
  void follow(CalcValues& values) {
    values_ = &values;
    values.stack.log_to(this);
    values.memory.log_to(this);
  }
  // Ends the step: the changes made since it began are a step to undo.
  // Nothing when nothing changed.
  void end_step() {
    if (end_ != open_from_ || whole_before_) close_step();
    line_pending_ = false;
    line_redo_.clear();
  }
  // A new line of the step under way begins (a line of a macro play).
  void begin_line() {
    line_pending_ = true;
    check_at_ = end_;
  }
  // Ends the step, then takes the last step back; false when there is none.
  bool undo();
  // Ends the step, then applies the last step undone again; false when there
  // is none (a step that changed values has emptied the list).
  bool redo();
  // Within a step: takes back its last line that changed values, or, when
  // none is left, the step before as undo() does. A step kept whole since it
  // outgrew a copy of the values goes back to where it began.
  bool undo_line();
  // Applies again the last line that undo_line took back, as a new line of
  // the step; or, with none, the last step undone as redo() does.
  bool redo_line();

  std::size_t undo_steps() const { return steps_done_; }
  std::size_t redo_steps() const { return steps_undone_; }
  // What the history holds, counted as allocated.
  std::size_t bytes() const;
  // Memory ran out even for the history's own needs: no step is kept and
  // nothing is noted until start() is called again.
  bool switched_off() const { return off_; }

  // Called by the stack and the memory as they change; inline, for every
  // push, drop and write of the live values comes here. A write that leaves
  // every bit as it was is no change.
  void note(ValueChange::Kind kind, std::size_t index, Complex before, Complex after) {
    if (!noting_) return;
    if ((kind == ValueChange::Kind::kEntry || kind == ValueChange::Kind::kRegister) &&
        same_bits(before, after))
      return;
    if (end_ == check_at_) [[unlikely]]
      if (!prepare_for_change()) return;
    ring_[end_ & mask_] = {kind, marks_, static_cast<std::uint32_t>(index), before, after};
    marks_ = 0;
    ++end_;
  }
  // Before an array is replaced whole: the values as the step found them are
  // kept whole, and nothing more is noted until the step ends.
  void note_replacing_whole();

 private:
  struct Whole {
    CalcValues before;
    CalcValues after;
  };
  // Positions count changes since start() and never wrap; the ring holds
  // those from first_ to end_.
  using Position = std::uint64_t;

  ValueChange& at(Position p) { return ring_[p & mask_]; }
  const ValueChange& at(Position p) const { return ring_[p & mask_]; }

  bool prepare_for_change();
  void begin_step();
  void prepare_next_step();
  void update_check();
  bool allocate_ring();
  void keep_step_whole();
  void close_step();
  void keep_values_whole();
  bool make_room_for_whole(std::size_t bytes);
  void forget_redo();
  void drop_oldest_step();
  Position end_of_step_starting_at(Position start) const;
  Position start_of_step_ending_at(Position end) const;
  Position start_of_last_line() const;
  void apply(Position begin, Position end, bool forward);
  void apply_whole(bool forward);
  void undo_changes(Position begin, Position end, CalcValues& values) const;
  void switch_off();
  static std::size_t bytes_of(const Whole& whole);
  void check_step_reverses(Position begin, Position end);

  struct FreeBlock {
    void operator()(ValueChange* block) const;
  };

  const std::size_t budget_;
  const std::size_t ring_changes_;
  std::unique_ptr<ValueChange[], FreeBlock> ring_;
  Position mask_ = 0;
  CalcValues* values_ = nullptr;
  // False before start, while undo and redo apply a step, once the step
  // under way is kept whole, and once the history is switched off.
  bool noting_ = false;
  bool off_ = false;

  Position first_ = 0;      // the oldest change kept
  Position done_end_ = 0;   // the changes of the steps done end here,
  Position open_from_ = 0;  // those of the steps undone here,
  Position end_ = 0;        // and those of the step under way here.
  // The next change at this position takes the slow path: it begins a step
  // or a line, fills the ring or outgrows a copy of the values.
  Position check_at_ = 0;
  // The step under way is kept whole once it holds this many changes.
  std::size_t step_limit_ = 0;
  std::uint8_t marks_ = 0;
  bool line_pending_ = false;
  std::size_t steps_done_ = 0;
  std::size_t steps_undone_ = 0;

  // The values of the kWhole changes, in the order of the ring.
  std::deque<Whole> wholes_;
  std::size_t wholes_done_ = 0;
  std::size_t whole_bytes_ = 0;
  // Set when the step under way is kept whole: the values before it.
  std::unique_ptr<CalcValues> whole_before_;
  // The lines undo_line took back, to apply again; each line's first marked.
  std::vector<ValueChange> line_redo_;
  bool redoing_line_ = false;
#ifndef NDEBUG
  // The values where the step began, to prove each step takes itself back.
  CalcValues step_start_;
#endif
};
