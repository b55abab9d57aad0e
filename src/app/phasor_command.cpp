#include "app/phasor_command.h"

#include <vector>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "core/calc_state.h"
#include "display/number_format.h"
#include "display/phasor_view.h"
#include "display/stack_view.h"

namespace {

// The entries the stack view shows, x first.
std::vector<Complex> shown_stack_entries(const CalcState& state) {
  const int count = entries_shown(state, state);
  std::vector<Complex> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) entries.push_back(state.stack[static_cast<std::size_t>(i)]);
  return entries;
}

}  // namespace

void show_phasor_diagram() {
  draw_phasor_diagram(screen(), shown_stack_entries(calc), number_style(calc), keyboard().character_set());
  wait_key();
}
