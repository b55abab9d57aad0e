#include "display/draw_screen.h"

#include "console/console.h"
#include "core/calc_state.h"
#include "display/memory_view.h"
#include "display/stack_view.h"
#include "display/status_line.h"

namespace {

// Row 25 tells that keys are being recorded; the cursor stays where the entry
// line will be read.
void show_recording_line(const MacroLines& macros) {
  Screen& s = screen();
  const int column = s.column();
  const int row = s.row();
  s.move_to(1, Screen::kRows);
  s.write("Recording key=" + macros.recording_key_name + "    ..<ESC> to quit recording");
  s.move_to(column, row);
}

void draw(const MacroLines& macros, bool every_line) {
  screen().clear();
  show_status_line();
  if (macros.file_line) {
    show_macro_file_line(macros.file_name);
    screen().put('\n');
  }
  if (calc.mem_display_mode != MemDisplayMode::kHidden)
    every_line ? show_memory_view_in_full() : show_memory_view();
  every_line ? show_stack_view_in_full() : show_stack_view();
  if (macros.recording) show_recording_line(macros);
}

}  // namespace

void draw_screen(const MacroLines& macros) { draw(macros, false); }

void draw_screen_in_full(const MacroLines& macros) { draw(macros, true); }
