#include "app/entry_line.h"

#include "console/ascii.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "macros/playback.h"

namespace {

constexpr int kBackspace = 8;

bool is_lone_i_or_j(const std::string& line) {
  return line == "i" || line == "I" || line == "j" || line == "J";
}

void echo_line(int column, int row, const std::string& line) {
  screen().move_to(column, row);
  screen().write(line);
  screen().clear_to_end_of_line();
}

}  // namespace

bool redraw_allowed(MacroTable& table) { return !MacroRunning(table) || calc.slow_macros; }

KeyCode read_entry_line(CommandLoopState& state, MacroTable& table) {
  const int column = screen().column();
  const int row = screen().row();
  std::string& line = state.entry_line;
  line.clear();
  for (;;) {
    if (redraw_allowed(table) && !state.screen_unseen) echo_line(column, row, line);

    // After a closing brace, or when the macro that typed the last key was
    // stopped by its own line, the unfinished line is dropped.
    int key;
    if (state.last_key_from_macro && !MacroRunning(table))
      key = kEsc;
    else
      key = NextKey(table, calc.macro_speed());
    state.last_key_from_macro = key == '}' || MacroRunning(table);

    if (key == kEsc) {
      line = std::string(1, static_cast<char>(kEsc));
      return 0;
    }
    if (is_immediate_key(key)) {
      if (is_lone_i_or_j(line)) {
        stack_push(kImaginaryUnit);
        line.clear();
      }
      line += static_cast<char>(key);
      return 0;
    }
    if (key == '\r' || key == '\n') {
      if (line.empty()) line = "up";
      return 0;
    }
    if (key == kBackspace) {
      if (!line.empty()) line.pop_back();
      continue;
    }
    if (key == 0) {
      line.clear();
      if (!MacroRunning(table)) return static_cast<KeyCode>(keyboard().read_byte());
      return 0;
    }
    if (key == '$') continue;
    if (line.size() < kMaxEntryLine) line += static_cast<char>(key);
  }
}
