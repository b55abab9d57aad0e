#include "app/command_loop.h"

#include <utility>

#include "app/command_table.h"
#include "app/entry_line.h"
#include "app/interpreter.h"
#include "app/undo_steps.h"
#include "app/unseen_frame.h"
#include "console/end_of_run.h"
#include "console/end_signals.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"
#include "core/calc_state.h"
#include "macros/key_names.h"
#include "macros/playback.h"

namespace {

bool ends_the_loop(const Command* command) { return command != nullptr && command->ends_loop; }

// Keys typed while a macro plays fast are discarded like any typed ahead; an
// ESC among them stops the play, also in a pass that is about to start a call
// the play made: that call is dropped with the rest.
void discard_keys_typed_ahead(CommandLoopState& state, MacroTable& table) {
  if (flush_keyboard() && MacroRunning(table)) {
    table.StopPlay();
    state.pending_macro_key = 0;
  }
}

// The screen shows no more stack entries than there are, and the setting
// stays lowered: done before every screen, also one let off unseen.
void show_screen(CommandLoopState& state, MacroTable& table) {
  const bool redraw = redraw_allowed(table);
  if (redraw) settle_stack_display_size();
  state.screen_unseen = redraw && !draw_screen_unless_unseen(state, table);
}

// Everything of a pass before its key is taken.
void prepare_pass(CommandLoopState& state, MacroTable& table) {
  // SIGHUP or SIGTERM, deferred: a macro playing fast reads no keys.
  if (end_signals::requested()) throw EndOfRun{false};
  discard_keys_typed_ahead(state, table);
  // A step is everything from one pass that begins with no macro playing to
  // the next: an entry line, or a macro key with all the calls it makes.
  // Within it, each line of the play is marked for an undo the play types.
  if (state.pending_macro_key == 0 && !MacroRunning(table))
    end_undo_step();
  else
    begin_undo_line();
  show_screen(state, table);
  // A line that a macro's last '}' ended is dropped here even while the call
  // it closed waits to start, so that line runs once.
  if (state.last_key_from_macro && !MacroHasCharactersLeft(table)) state.entry_line.clear();
}

// The macro that the last line named between braces starts, and that line,
// as the loop left it, runs again as a command; true when it ends the loop.
bool run_pending_call(CommandLoopState& state, MacroTable& table) {
  StartMacro(table, std::exchange(state.pending_macro_key, 0));
  return ends_the_loop(interpret_command(state.entry_line, table));
}

// The number is pushed, then the command character after it runs. The line
// loses its last character: what a pending macro key's pass runs again.
void run_number_entry(const EntryScan& scan, std::string& line, MacroTable& table) {
  const std::optional<Complex> value = scan.number->value();  // read before the line changes
  if (scan.command) line.pop_back();
  if (value) stack_push(*value);
  if (scan.command) interpret_command(std::string_view(&*scan.command, 1), table);
}

// A number followed by letters that eng does not read (10kohm, 4.7uF) pushes
// nothing: the message names the letters and the number they follow.
void refuse_unread_letters(const EntryScan& scan, std::string_view letters) {
  const EntryNumber& n = *scan.number;
  const bool after_b = n.separator && letters.data() > n.b.text.data();
  const std::string_view number = after_b ? n.b.text : n.a.text;
  tell_and_wait(
      {"\n\"", letters, "\" after ", number, " is no form or command in eng: nothing pushed.\n", kHitAnyKey});
}

// Runs the line the editor has finished; true when it ends the loop.
bool run_entry_line(LineEnd end, CommandLoopState& state, MacroTable& table) {
  switch (end.kind) {
    case LineEnd::Kind::kMacroKey: StartMacro(table, end.macro_key); return false;
    case LineEnd::Kind::kDropped: return false;
    case LineEnd::Kind::kInputEnded: state.input_ended = true; return true;
    case LineEnd::Kind::kTyped: break;
  }
  const EntryScan scan = scan_typed_line(state.entry_line);
  if (scan.number) {
    if (const std::string_view unread = unread_letters(scan); !unread.empty())
      refuse_unread_letters(scan, unread);
    else
      run_number_entry(scan, state.entry_line, table);
    return false;
  }
  return ends_the_loop(interpret_command(scan.word, table));
}

// A key name between braces in the line makes the next pass start its macro.
bool read_and_run_entry_line(CommandLoopState& state, MacroTable& table) {
  const LineEnd end = read_entry_line(state, table);
  state.pending_macro_key = FindMacroCall(state.entry_line);
  if (state.pending_macro_key == 0) NoCallFollows(table);
  return run_entry_line(end, state, table);
}

}  // namespace

bool command_loop_pass(CommandLoopState& state, MacroTable& table) {
  prepare_pass(state, table);
  return state.pending_macro_key != 0 ? run_pending_call(state, table)
                                      : read_and_run_entry_line(state, table);
}

LoopEnd command_loop(MacroTable& table) {
  CommandLoopState state;
  start_undo_history();
  for (;;)
    if (command_loop_pass(state, table)) return state.input_ended ? LoopEnd::kInputEnded : LoopEnd::kQuit;
}
