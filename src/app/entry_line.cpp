#include "app/entry_line.h"

#include <optional>

#include "app/command_table.h"
#include "app/entry_line_keys.h"
#include "console/ascii.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "macros/playback.h"

namespace {

struct LineStart {
  int column;
  int row;
};

// The line is echoed by being written anew after every key.
void echo_line(LineStart start, const std::string& line) {
  screen().move_to(start.column, start.row);
  screen().write(line);
  screen().clear_to_end_of_line();
}

// After a closing brace, or when the macro that typed the last key was
// stopped by its own line, the key is ESC: the unfinished line is dropped.
// A macro played as a function reads no key after its play: what it left
// on the line is ended as by Enter.
int key_after_play(const CommandLoopState& state) {
  if (state.last_key_from_macro || state.entry_line.empty()) return kEsc;
  return '\r';
}

int next_line_key(CommandLoopState& state, MacroTable& table) {
  const bool after_play = (state.last_key_from_macro || state.play_ends_line) && !MacroRunning(table);
  const int key = after_play ? key_after_play(state) : NextKey(table, calc.macro_speed());
  state.last_key_from_macro = key == '}' || MacroRunning(table);
  return key;
}

// The keys would come from the keyboard, and it has none left: the run ends
// here as at q, without the unwinding of an EndOfRun.
bool input_ended_before_line(const CommandLoopState& state, MacroTable& table) {
  return !state.last_key_from_macro && !MacroRunning(table) && keyboard().input_ended();
}

// An extended key pressed at the keyboard ends the line with its code, read
// straight from the keyboard; its first byte played by a macro only empties it.
LineEnd extended_key_end(std::string& line, MacroTable& table) {
  line.clear();
  if (MacroRunning(table)) return {LineEnd::Kind::kDropped};
  const auto code = static_cast<KeyCode>(keyboard().read_byte());
  if (code == 0) return {LineEnd::Kind::kDropped};  // no key
  return {LineEnd::Kind::kMacroKey, code};
}

// What one key does to the line; the line's end when it finishes it.
std::optional<LineEnd> take_key(std::string& line, int key, MacroTable& table) {
  switch (key_role(key)) {
    case KeyRole::kAppend: append_key(line, key); return std::nullopt;
    case KeyRole::kErase: erase_key(line); return std::nullopt;
    case KeyRole::kIgnore: return std::nullopt;
    case KeyRole::kEnter: return LineEnd{};
    case KeyRole::kImmediate:
      if (end_with_immediate_key(line, key)) stack_push(kImaginaryUnit);
      return LineEnd{};
    case KeyRole::kCancel: line.clear(); return LineEnd{LineEnd::Kind::kDropped};
    case KeyRole::kExtendedKey: return extended_key_end(line, table);
  }
  return std::nullopt;
}

}  // namespace

bool redraw_allowed(MacroTable& table) { return !MacroRunning(table) || calc.slow_macros; }

LineEnd read_entry_line(CommandLoopState& state, MacroTable& table) {
  const LineStart start{screen().column(), screen().row()};
  std::string& line = state.entry_line;
  line.clear();
  for (;;) {
    if (redraw_allowed(table) && !state.screen_unseen) echo_line(start, line);
    if (line.empty() && input_ended_before_line(state, table)) return {LineEnd::Kind::kInputEnded};
    const int key = next_line_key(state, table);
    if (const std::optional<LineEnd> end = take_key(line, key, table)) return *end;
  }
}

EntryScan scan_typed_line(std::string_view line) {
  if (line.empty()) return {std::nullopt, std::nullopt, empty_enter_word(), {}};
  return scan_entry_line(line, number_reading(calc.number_format));
}

std::string_view unread_letters(const EntryScan& scan) {
  const std::string_view letters = scan.letters_after_prefix;
  if (letters.size() == 1 && find_typed_command(letters) != nullptr) return {};
  return letters;
}
