#include "display/stack_view.h"

#include <algorithm>

#include "console/console.h"
#include "core/calc_state.h"
#include "display/shown_lines.h"
#include "display/value_lines.h"

namespace {

// The entries to show, or nothing without a stack.
int entries_shown() {
  // Without a stack there is nothing to show, and lowering the setting to 0
  // would leave it outside its range once a stack exists again.
  if (calc.stack_size < 1) return 0;
  settle_stack_display_size();
  return std::min(calc.stack_display_size, static_cast<int>(calc.stack.size()));
}

void show_entries(int highest) {
  screen().write("STACK:\n");
  for (int i = highest; i >= 0; --i) show_stack_entry(calc.stack[static_cast<std::size_t>(i)]);
}

}  // namespace

void settle_stack_display_size() {
  if (calc.stack_size < 1) return;
  calc.stack_display_size = std::min(calc.stack_display_size, calc.stack_size);
}

void show_stack_view() { show_entries(std::min(entries_shown(), kLinesThatCanShow) - 1); }

void show_stack_view_in_full() { show_entries(entries_shown() - 1); }
