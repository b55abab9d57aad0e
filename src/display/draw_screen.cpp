#include "display/draw_screen.h"

#include "console/console.h"
#include "core/calc_state.h"
#include "display/memory_view.h"
#include "display/stack_view.h"
#include "display/status_line.h"

namespace {

constexpr int kHiddenMemory = 3;

// Row 25 tells that keys are being recorded; the cursor stays where the entry
// line will be read.
void show_recording_line(const MacroTable& table) {
  Screen& s = screen();
  const int column = s.column();
  const int row = s.row();
  s.move_to(1, Screen::kRows);
  s.write("Recording key=" + KeyCodeToName(table.recording_key) + "    ..<ESC> to quit recording");
  s.move_to(column, row);
}

void draw(const MacroTable& table, bool every_line) {
  screen().clear();
  show_status_line();
  if (table.count > 0) {
    show_macro_file_line(table);
    screen().put('\n');
  }
  if (calc.mem_display_mode != kHiddenMemory) every_line ? show_memory_view_in_full() : show_memory_view();
  every_line ? show_stack_view_in_full() : show_stack_view();
  if (table.recording == 1) show_recording_line(table);
}

}  // namespace

void draw_screen(const MacroTable& table) { draw(table, false); }

void draw_screen_in_full(const MacroTable& table) { draw(table, true); }
