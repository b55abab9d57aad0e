#include "app/command_loop.h"

#include "app/entry_line.h"
#include "app/interpreter.h"
#include "app/undo_steps.h"
#include "app/unseen_frame.h"
#include "console/end_of_run.h"
#include "console/end_signals.h"
#include "console/keyboard_helpers.h"
#include "core/calc_state.h"
#include "core/number_entry.h"
#include "macros/playback.h"

namespace {

bool is_quit(const std::string& line) { return line == "q" || line == "Q"; }

// A line that is no macro key: a number entry, a number and a command
// character, or a command. The line loses its last character when a command
// character follows the number; the number, scanned once, is not changed by it.
void run_entry_line(std::string& line, MacroTable& table) {
  const EntryScan scan = scan_entry_line(line);
  switch (scan.items) {
    case 1: enter_real(scan); break;
    case 2:
      line.pop_back();
      enter_real(scan);
      interpret_command(std::string(1, scan.c1), table);
      break;
    case 3: enter_complex(scan); break;
    case 4:
      line.pop_back();
      enter_complex(scan);
      interpret_command(std::string(1, scan.c2), table);
      break;
    default: interpret_command(line, table); break;
  }
}

}  // namespace

void command_loop(MacroTable& table) {
  CommandLoopState state;
  start_undo_history();
  for (;;) {
    // SIGHUP or SIGTERM, deferred: a macro playing fast reads no keys.
    if (end_signals::requested()) throw EndOfRun{false};
    // Keys typed while a macro plays fast are discarded like any typed ahead;
    // an ESC among them stops the play, also in a pass that is about to start
    // a call the play made: that call is dropped with the rest.
    if (flush_keyboard() && MacroRunning(table)) {
      table.StopPlay();
      state.pending_macro_key = 0;
    }
    // A step is everything from one pass that begins with no macro playing to
    // the next: an entry line, or a macro key with all the calls it makes.
    // Within it, each line of the play is marked for an undo the play types.
    if (state.pending_macro_key == 0 && !MacroRunning(table))
      end_undo_step();
    else
      begin_undo_line();
    const bool redraw = redraw_allowed(table);
    // The screen shows no more stack entries than there are, and the setting
    // stays lowered: done before every screen, also one let off unseen.
    if (redraw) settle_stack_display_size();
    state.screen_unseen = redraw && !draw_screen_unless_unseen(state, table);
    // A line that a macro's last '}' ended is dropped here even while the call
    // it closed waits to start, so that line runs once.
    if (state.last_key_from_macro && !MacroHasCharactersLeft(table)) state.entry_line.clear();

    KeyCode key;
    if (state.pending_macro_key != 0) {
      key = state.pending_macro_key;
      state.pending_macro_key = 0;
    } else {
      key = read_entry_line(state, table);
      state.pending_macro_key = FindMacroCall(state.entry_line);
      if (state.pending_macro_key == 0) NoCallFollows(table);
    }

    if (key != 0) {
      StartMacro(table, key);
      interpret_command(state.entry_line, table);
    } else {
      run_entry_line(state.entry_line, table);
    }
    if (is_quit(state.entry_line)) return;
  }
}
