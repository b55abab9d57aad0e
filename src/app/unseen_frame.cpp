#include "app/unseen_frame.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "core/calc_state.h"
#include "macros/macro_screen.h"

namespace {

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The characters of number entries. Letters that are commands by themselves,
// white space, the macro braces, '$' (which the line editor drops) and the
// keys that end a line at once are not among them.
bool is_form_char(char c) {
  switch (c) {
    case ',':
    case 'd':
    case 'D':
    case 'r':
    case 'R':
    case 'p':
    case 'P': return true;
    default: return false;
  }
}

bool is_number_char(unsigned char c) {
  return is_digit(c) || c == '.' || c == '-' || c == 'e' || c == 'E' || is_form_char(static_cast<char>(c));
}

bool is_quiet_command_key(unsigned char c) { return c == '*' || c == '+' || c == '_'; }

// Passes over a number written as the entry scan reads one in full: a minus
// sign, digits with at most one point among them, and an exponent with
// digits. A form the scan would read differently (an exponent mark without
// digits, a point alone) is refused, so that the line is left to be drawn.
bool pass_number(std::string_view line, std::size_t& pos) {
  if (pos < line.size() && line[pos] == '-') ++pos;
  std::size_t digits = 0;
  while (pos < line.size() && is_digit(static_cast<unsigned char>(line[pos]))) ++pos, ++digits;
  if (pos < line.size() && line[pos] == '.') {
    ++pos;
    while (pos < line.size() && is_digit(static_cast<unsigned char>(line[pos]))) ++pos, ++digits;
  }
  if (digits == 0) return false;
  if (pos < line.size() && (line[pos] == 'e' || line[pos] == 'E')) {
    ++pos;
    if (pos < line.size() && line[pos] == '-') ++pos;
    std::size_t exponent_digits = 0;
    while (pos < line.size() && is_digit(static_cast<unsigned char>(line[pos]))) ++pos, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return true;
}

// The line as the loop will run it pushes numbers and runs only quiet
// commands: a number, or two joined by a form character (one entry either
// way), and nothing after them but the command key that ended the line.
bool runs_quietly(std::string_view line) {
  if (line.empty()) return true;  // up, or the command alone on x and y
  std::size_t pos = 0;
  if (!pass_number(line, pos)) return false;
  if (pos < line.size() && is_form_char(line[pos])) {
    ++pos;
    if (!pass_number(line, pos)) return false;
  }
  return pos == line.size();
}

// The next entry line, if all its keys have arrived, is a quiet one.
bool quiet_line_ahead() {
  std::string line;
  for (std::size_t n = 0;; ++n) {
    unsigned char key = 0;
    if (!keyboard().key_ahead(n, key)) return false;
    if (key == '\r' || key == '\n' || is_quiet_command_key(key)) return runs_quietly(line);
    if (!is_number_char(key) || line.size() >= kMaxEntryLine) return false;
    line += static_cast<char>(key);
  }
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
