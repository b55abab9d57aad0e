/*
 * Reads a line from the active keyboard, echoing it at the cursor; Backspace erases the character
 * to the left on screen, and read_console_word cuts the first word out of such a line.
 */
#include "console/line_input.h"

#include "console/console.h"

namespace {

constexpr std::size_t kMaxLine = 79;

bool is_printable(int key) { return key >= 0x20 && key <= 0x7E; }

}  // namespace

std::string read_console_line() {
  std::string line;
  for (;;) {
    int key = keyboard().read_byte();
    if (key == '\r' || key == '\n') break;
    if (key == 0) {
      keyboard().read_byte();  // the code of an extended key: not text
      continue;
    }
    if (key == 8 || key == 127) {
      if (!line.empty()) {
        line.pop_back();
        Screen& s = screen();
        // At column 1 the character still leaves the line, but the screen is left as it is.
        if (s.column() > 1) {
          s.move_to(s.column() - 1, s.row());
          s.put(' ');
          s.move_to(s.column() - 1, s.row());
        }
      }
      continue;
    }
    // Keys beyond 79 characters, or outside printable ASCII, are neither stored nor echoed.
    if (is_printable(key) && line.size() < kMaxLine) {
      line += static_cast<char>(key);
      screen().put(static_cast<char>(key));
    }
  }
  return line;
}

std::string read_console_word(std::size_t max_length) {
  std::string line = read_console_line();
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  std::size_t end = line.find(' ', start);
  std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (word.size() > max_length) word.resize(max_length);
  return word;
}
