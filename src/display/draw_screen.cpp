/*
 * Clears the screen and draws the calculator view from the top down: the status line, the
 * macro-file line when asked for, the memory view unless hidden, the stack view, and the recording
 * notice on row 25 last. Both public functions share one routine and differ only in whether the
 * views write every line or only those that stay on the screen.
 */
#include "display/draw_screen.h"

#include "console/console.h"
#include "display/memory_view.h"
#include "display/stack_view.h"
#include "display/status_line.h"

namespace {

// Row 25 tells that keys are being recorded; the cursor stays where the entry
// line will be read.
void show_recording_line(const MacroLines& macros) {
  Screen& s = screen();
  // Saved before the jump to row 25 and restored after, so the entry line is read where the views
  // ended.
  const int column = s.column();
  const int row = s.row();
  s.move_to(1, Screen::kRows);
  s.write("Recording key=" + macros.recording_key_name + "    ..<ESC> to quit recording");
  s.move_to(column, row);
}

void draw(const MacroLines& macros, const CalcValues& values, const DisplaySettings& settings,
          bool every_line) {
  screen().clear();
  show_status_line(values, settings);
  if (macros.file_line) {
    show_macro_file_line(macros.file_name, macros.slow_play);
    screen().put('\n');
  }
  if (settings.mem_display_mode != MemDisplayMode::kHidden)
    every_line ? show_memory_view_in_full(values, settings) : show_memory_view(values, settings);
  every_line ? show_stack_view_in_full(values, settings) : show_stack_view(values, settings);
  if (macros.recording) show_recording_line(macros);
}

}  // namespace

void draw_screen(const MacroLines& macros, const CalcValues& values, const DisplaySettings& settings) {
  draw(macros, values, settings, false);
}

void draw_screen_in_full(const MacroLines& macros, const CalcValues& values,
                         const DisplaySettings& settings) {
  draw(macros, values, settings, true);
}
