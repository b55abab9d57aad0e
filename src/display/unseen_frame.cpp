#include "display/unseen_frame.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "core/number_entry.h"
#include "display/draw_screen.h"
#include "display/stack_view.h"

namespace {

// Characters of number entries. Letters that are commands by themselves, the
// macro braces, '$' (which the line editor drops) and the keys that end a
// line at once are not among them.
bool is_number_char(unsigned char c) {
  constexpr std::string_view kNumberChars = "0123456789.,- eEdDrRpP";
  return kNumberChars.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_quiet_command_key(unsigned char c) { return c == '*' || c == '+' || c == '_'; }

// The line as the loop will run it pushes numbers and runs only quiet commands.
bool runs_quietly(const std::string& line, unsigned char end) {
  if (line.empty()) return true;  // up, or the command alone on x and y
  if (end == '\r' || end == '\n') {
    const EntryScan scan = scan_entry_line(line);
    return scan.items == 1 || scan.items == 3;
  }
  const EntryScan scan = scan_entry_line(line + static_cast<char>(end));
  return (scan.items == 2 && scan.c1 == end) || (scan.items == 4 && scan.c2 == end);
}

// The next entry line, if all its keys have arrived, is a quiet one.
bool quiet_line_ahead() {
  std::string line;
  for (std::size_t n = 0;; ++n) {
    unsigned char key = 0;
    if (!keyboard().key_ahead(n, key)) return false;
    if (key == '\r' || key == '\n' || is_quiet_command_key(key)) return runs_quietly(line, key);
    if (!is_number_char(key) || line.size() >= kMaxEntryLine) return false;
    line += static_cast<char>(key);
  }
}

}  // namespace

bool frame_unseen(const CommandLoopState& state, const MacroTable& table) {
  if (table.current != -1 || table.recording != 0) return false;
  if (state.pending_macro_key != 0 || state.last_key_from_macro) return false;
  return quiet_line_ahead();
}

void draw_screen_unless_unseen(const CommandLoopState& state, const MacroTable& table) {
  if (frame_unseen(state, table))
    settle_stack_display_size();
  else
    draw_screen(table);
}
