/*
 * Writes the stack view, x last, capped to the lines that can stay on the screen.
 */
#include "display/stack_view.h"

#include <algorithm>

#include "console/console.h"
#include "display/shown_lines.h"
#include "display/value_lines.h"

namespace {

void show_entries(const CalcValues& values, const DisplaySettings& settings, int highest) {
  screen().write("STACK:\n");
  // Counting down ends on index 0, so x is the last line written.
  for (int i = highest; i >= 0; --i) show_stack_entry(values.stack[static_cast<std::size_t>(i)], settings);
}

}  // namespace

int entries_shown(const CalcValues& values, const DisplaySettings& settings) {
  if (values.stack_size() < 1) return 0;
  return std::min(settings.stack_display_size, values.stack_size());
}

void show_stack_view(const CalcValues& values, const DisplaySettings& settings) {
  // The minus one turns a count into the highest index; with no entries it is -1 and only the
  // heading is written.
  show_entries(values, settings, std::min(entries_shown(values, settings), kLinesThatCanShow) - 1);
}

void show_stack_view_in_full(const CalcValues& values, const DisplaySettings& settings) {
  show_entries(values, settings, entries_shown(values, settings) - 1);
}
