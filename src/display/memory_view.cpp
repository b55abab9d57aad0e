#include "display/memory_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.h"
#include "core/calc_state.h"
#include "display/value_lines.h"

namespace {

constexpr double kShownModulus = 1e-100;
constexpr int kSecondColumn = 40;
constexpr int kBothForms = 2;

bool is_listed(Complex z) {
  // A NaN register compares false here and so stays visible.
  return !(std::hypot(z.real(), z.imag()) < kShownModulus);
}

void write_register(int i) {
  screen().write(std::to_string(i) + ": ");
  show_one_memory(i);
}

}  // namespace

void show_memory_view() {
  Screen& s = screen();
  s.write("MEMORY:\n");
  const bool one_per_line = calc.mem_display_mode == kBothForms;
  const int registers = std::min(calc.memory_size, static_cast<int>(calc.memory.size()));
  bool line_half_full = false;
  for (int i = 0; i < registers; ++i) {
    if (!is_listed(calc.memory[static_cast<std::size_t>(i)])) continue;
    if (one_per_line) {
      write_register(i);
      s.put('\n');
    } else if (!line_half_full) {
      write_register(i);
      line_half_full = true;
    } else {
      if (s.column() < kSecondColumn) s.move_to(kSecondColumn, s.row());
      write_register(i);
      s.put('\n');
      line_half_full = false;
    }
  }
  if (line_half_full) s.put('\n');
}
