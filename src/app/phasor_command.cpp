/*
 * Collects the stack entries that the stack view shows, x first, and draws them as a phasor
 * diagram that stays until a key is hit.
 */
#include "app/phasor_command.h"

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "display/phasor_view.h"
#include "display/stack_view.h"

std::vector<Complex> shown_stack_entries(const CalcState& state) {
  const int count = entries_shown(state, state);
  std::vector<Complex> entries;
  entries.reserve(static_cast<std::size_t>(count));
  // Index 0 is x, so the copy keeps the view's order.
  for (int i = 0; i < count; ++i) entries.push_back(state.stack[static_cast<std::size_t>(i)]);
  return entries;
}

void show_phasor_diagram(const std::vector<Complex>& entries, const NumberStyle& style) {
  draw_phasor_diagram(screen(), entries, style, keyboard().character_set());
  wait_key();
}
