/*
 * Prints each macro's key name and then its body through ShowMacroBody. The line ends each body
 * adds are counted so that write_page can stop a page near 20 lines. page_prompt waits for a key
 * between pages, and Esc ends the listing early.
 */
#include "macros/listing.h"

#include <string>

#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "core/immediate_keys.h"

namespace {

constexpr int kFoldColumn = 50;
constexpr int kLinesPerPage = 20;

void new_indented_line(int indent) {
  screen().put('\n');
  screen().write(std::string(static_cast<std::size_t>(indent), ' '));
}

bool white_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An Enter in the body has already been turned into ';', so it ends a line here as well.
bool ends_a_line(char shown) { return is_immediate_key(shown) || shown == ';'; }

void write_header(const MacroTable& table) {
  screen().clear();
  screen().write("Macros ");
  if (!table.file_name.empty()) screen().write("loaded from file \"" + table.file_name + "\"\n");
}

// Writes macros from slot on until the page holds 20 lines; the next slot.
int write_page(const MacroTable& table, int slot) {
  int lines = 0;
  // The 20-line limit is checked only between macros, and a macro once started is always written
  // whole, so a page can run past 20 lines.
  while (lines < kLinesPerPage && slot < table.count) {
    const std::string name = KeyCodeToName(table.keys[static_cast<std::size_t>(slot)]);
    screen().write("\n" + name + " ");
    // The extra 1 counts the line end written before the name.
    lines +=
        ShowMacroBody(*table.macros[static_cast<std::size_t>(slot)], static_cast<int>(name.size()) + 1) + 1;
    ++slot;
  }
  return slot;
}

int page_prompt(bool more) {
  screen().move_to(9, Screen::kRows);
  screen().write("Hit any key to continue");
  if (more) screen().write(" (ESC to exit)");
  screen().write(" ...");
  // The keyboard is flushed before the read, so a key typed ahead cannot pass the page. It is
  // flushed again after, so the key pressed is not left for later reading.
  flush_keyboard();
  int key = read_whole_key();
  flush_keyboard();
  screen().clear();
  return key;
}

}  // namespace

int ShowMacroBody(const TMacro& macro, int indent) {
  int added = 0;
  bool in_comment = false;
  for (char c : macro.text) {
    const char shown = c == '\n' ? ';' : c;
    screen().put(shown);
    // An opening '$' starts a comment, and a closing '$' forces a new line, so every closed
    // comment ends its line.
    if (c == '$') {
      if (in_comment) {
        new_indented_line(indent);
        ++added;
      }
      in_comment = !in_comment;
    }
    if (screen().column() > kFoldColumn) {
      const bool fold = in_comment ? white_space(static_cast<unsigned char>(c)) : ends_a_line(shown);
      if (fold) {
        new_indented_line(indent);
        ++added;
      }
    }
  }
  return added;
}

void ShowMacros(MacroTable& table) {
  write_header(table);
  int slot = 0;
  int key = 0;
  while (slot < table.count && key != kEsc) {
    slot = write_page(table, slot);
    key = page_prompt(slot < table.count);
  }
  flush_keyboard();
}
