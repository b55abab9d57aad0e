#include "display/value_lines.h"

#include "console/console.h"
#include "core/calc_state.h"
#include "display/number_format.h"

namespace {

constexpr int kPolarColumn = 40;

void write_both_forms_aligned(Complex z) {
  screen().write(format_cartesian(z) + " = ");
  if (screen().column() < kPolarColumn) screen().move_to(kPolarColumn, screen().row());
  screen().write(format_polar(z));
}

}  // namespace

void show_stack_entry(Complex z) {
  if (calc.show_complex)
    screen().write(format_cartesian(z) + " = " + format_polar(z));
  else
    screen().write(format_number(z.real()));
  screen().put('\n');
}

void show_one_memory(int i) {
  if (i < 0 || i >= calc.memory_size || static_cast<std::size_t>(i) >= calc.memory.size()) return;
  const Complex z = calc.memory[static_cast<std::size_t>(i)];
  if (!calc.show_complex) {
    screen().write(format_number(z.real()));
    return;
  }
  switch (calc.mem_display_mode) {
    case MemDisplayMode::kPolar: screen().write(format_polar(z)); break;
    case MemDisplayMode::kCartesian: screen().write(format_cartesian(z)); break;
    case MemDisplayMode::kBoth: write_both_forms_aligned(z); break;
    default: screen().write(" bad mem_display_mode in show_one_memory() "); break;
  }
}
