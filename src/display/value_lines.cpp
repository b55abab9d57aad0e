/*
 * Writes a stack entry or a memory register in the forms the display settings pick.
 */
#include "display/value_lines.h"

#include "console/console.h"
#include "display/number_format.h"

namespace {

constexpr int kPolarColumn = 40;

void write_both_forms_aligned(Complex z, const DisplaySettings& settings) {
  screen().write(format_cartesian(z, settings) + " = ");
  // Pads to column 40 only when the cartesian text ends left of it; longer text runs straight on.
  if (screen().column() < kPolarColumn) screen().move_to(kPolarColumn, screen().row());
  screen().write(format_polar(z, settings));
}

}  // namespace

void show_stack_entry(Complex z, const DisplaySettings& settings) {
  // Stack lines join both forms with no alignment, unlike the memory view's kBoth mode.
  if (settings.show_complex)
    screen().write(format_cartesian(z, settings) + " = " + format_polar(z, settings));
  else
    screen().write(format_number(z.real(), settings));
  screen().put('\n');
}

void show_one_memory(int i, const CalcValues& values, const DisplaySettings& settings) {
  // An index outside the memory writes nothing.
  if (i < 0 || i >= values.memory_size()) return;
  const Complex z = values.memory[static_cast<std::size_t>(i)];
  // Without complex display only the real part shows, whatever the memory mode.
  if (!settings.show_complex) {
    screen().write(format_number(z.real(), settings));
    return;
  }
  switch (settings.mem_display_mode) {
    case MemDisplayMode::kPolar: screen().write(format_polar(z, settings)); break;
    case MemDisplayMode::kCartesian: screen().write(format_cartesian(z, settings)); break;
    case MemDisplayMode::kBoth: write_both_forms_aligned(z, settings); break;
    default: screen().write(" bad mem_display_mode in show_one_memory() "); break;
  }
}
