#include "display/stack_view.h"

#include <algorithm>

#include "console/console.h"
#include "core/calc_state.h"
#include "display/value_lines.h"

void show_stack_view() {
  screen().write("STACK:\n");
  // Without a stack there is nothing to show, and lowering the setting to 0
  // would leave it outside its range once a stack exists again.
  if (calc.stack_size < 1) return;
  calc.stack_display_size = std::min(calc.stack_display_size, calc.stack_size);
  const int shown = std::min(calc.stack_display_size, static_cast<int>(calc.stack.size()));
  for (int i = shown - 1; i >= 0; --i) show_stack_entry(calc.stack[static_cast<std::size_t>(i)]);
}
