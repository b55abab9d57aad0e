#pragma once
// The macros being played: the bottom entry was started from the keyboard or
// at start-up, the top entry is the one being read. A slot is never on the
// stack twice, so the depth stays at most the number of macros.

#include <algorithm>
#include <vector>

class MacroCallStack {
 public:
  bool empty() const { return slots_.empty(); }
  int depth() const { return static_cast<int>(slots_.size()); }
  int top() const { return slots_.back(); }
  bool contains(int slot) const { return std::find(slots_.begin(), slots_.end(), slot) != slots_.end(); }
  template <typename Predicate>
  bool any_of(Predicate p) const {
    return std::any_of(slots_.begin(), slots_.end(), p);
  }
  // May throw std::bad_alloc; the caller then skips the call.
  void push(int slot) { slots_.push_back(slot); }
  void pop() { slots_.pop_back(); }
  void clear() { slots_.clear(); }

 private:
  std::vector<int> slots_;
};
