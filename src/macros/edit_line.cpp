/*
 * Reads raw key bytes into a string and redraws the whole text from the starting cursor position
 * after every key, so an erased character disappears from the screen.
 */
#include "macros/edit_line.h"

#include <string>

#include "console/console.h"

namespace {

bool is_enter(int key) { return key == '\r' || key == '\n'; }
bool is_backspace(int key) { return key == 8 || key == 127; }
bool is_name_character(int key) { return key >= 0x21 && key <= 0x7E; }

}  // namespace

std::string EditLine(std::size_t size) {
  Screen& s = screen();
  const int column = s.column();
  const int row = s.row();
  std::string text;
  // One place in size is kept for a terminator: size 8 allows 7 characters, and a size of 0 or 1
  // returns an empty text without reading a key.
  while (text.size() + 1 < size) {
    const int key = keyboard().read_byte();
    if (is_enter(key)) break;
    if (key == 0)
      keyboard().read_byte();  // the code of an extended key is no character
    else if (is_backspace(key) && !text.empty())
      text.pop_back();
    else if (is_name_character(key))
      text.push_back(static_cast<char>(key));
    s.move_to(column, row);
    s.write(text);
    s.clear_to_end_of_line();
  }
  return text;
}
