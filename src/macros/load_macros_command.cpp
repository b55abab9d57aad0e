#include <string>

#include "console/console.h"
#include "console/line_input.h"
#include "files/file_helpers.h"
#include "macros/listing.h"
#include "macros/macro_file_reader.h"
#include "display/keyboard_helpers.h"

namespace {

constexpr std::size_t kMaxTypedName = 63;

}  // namespace

void LoadMacrosCommand(MacroTable& table) {
  screen().write("\nEnter the Macro file to load: ");
  const std::string name = read_console_word(kMaxTypedName);
  // Tested first, so that a mistyped name leaves the macros as they were.
  if (file_exists(name)) {
    LoadMacroFile(table, name);
    ShowMacros(table);
    return;
  }
  screen().write("\n" + name + " does not exist.  Hit any key to continue..");
  read_whole_key();
}
