#include "app/unseen_frame.h"

#include <string>
#include <string_view>

#include "app/command_table.h"
#include "app/entry_line_keys.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "macros/macro_screen.h"

namespace {

// The next entry line into line, when all its keys have arrived and it is
// typed to its end: the keys waiting, edited by the editor's own rules. False
// for a line that ESC or an extended key would end.
bool line_ahead(std::string& line) {
  for (std::size_t n = 0;; ++n) {
    unsigned char key = 0;
    if (!keyboard().key_ahead(n, key)) return false;
    switch (key_role(key)) {
      case KeyRole::kAppend: append_key(line, key); break;
      case KeyRole::kErase: erase_key(line); break;
      case KeyRole::kIgnore: break;
      case KeyRole::kEnter: return true;
      case KeyRole::kImmediate:
        end_with_immediate_key(line, key);  // a lone i or j is pushed: quiet too
        return true;
      case KeyRole::kCancel:
      case KeyRole::kExtendedKey: return false;
    }
  }
}

// The line, as the command loop will run it, pushes numbers and runs only
// commands that the table marks quiet.
bool runs_quietly(const EntryScan& scan) {
  if (!scan.number) return is_quiet_command(scan.word);
  if (!unread_letters(scan).empty()) return false;  // refused with a message
  return !scan.command || is_quiet_command(std::string_view(&*scan.command, 1));
}

bool quiet_line_ahead() {
  std::string line;
  return line_ahead(line) && runs_quietly(scan_typed_line(line));
}

}  // namespace

bool frame_unseen(const CommandLoopState& state, const MacroTable& table) {
  if (table.current != -1 || table.recording) return false;
  if (state.pending_macro_key != 0 || state.last_key_from_macro) return false;
  return quiet_line_ahead();
}

bool draw_screen_unless_unseen(const CommandLoopState& state, const MacroTable& table) {
  if (frame_unseen(state, table)) return false;
  draw_screen(table, calc);
  return true;
}
