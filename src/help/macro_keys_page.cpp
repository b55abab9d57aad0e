/*
 * Lists every nonempty key name for codes 0 to 255, in code order, seven to a line in 10-column
 * cells.
 */
#include "help/help_pages.h"
#include "macros/key_names.h"

namespace {
constexpr int kCellWidth = 10;
constexpr int kNamesPerLine = 7;
}  // namespace

HelpPage macro_keys_page() {
  HelpPage page{"HELP MACRO KEYS 1/1", "", "The following are all of the macro keys which may be used.", ""};
  std::string line;
  int on_line = 0;
  for (int code = 0; code <= 255; ++code) {
    std::string name = KeyCodeToName(static_cast<KeyCode>(code));
    if (name.empty()) continue;
    // resize cuts a longer name to 10 characters or pads a shorter one with blanks.
    name.resize(kCellWidth, ' ');
    line += name;
    if (++on_line == kNamesPerLine) {
      page.push_back(std::move(line));
      line.clear();
      on_line = 0;
    }
  }
  if (on_line > 0) page.push_back(std::move(line));
  return page;
}
