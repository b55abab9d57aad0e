#include "macros/load_macros_command.h"

#include <string>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/line_input.h"
#include "files/file_helpers.h"
#include "macros/listing.h"
#include "macros/macro_file_reader.h"

namespace {

constexpr std::size_t kMaxTypedName = 63;

}  // namespace

void LoadMacrosCommand(MacroTable& table) {
  screen().write("\nEnter the Macro file to load: ");
  const std::string name = read_console_word(kMaxTypedName);
  // Tested first, so that a mistyped name leaves the macros as they were.
  const ReadRefusal refusal = read_refusal(name);
  if (refusal == ReadRefusal::kNone) {
    if (LoadMacroFileOutcome(table, name) != MacroFileLoad::kRefused) ShowMacros(table);
    return;
  }
  screen().write("\n" + name + std::string(MacroFileRefusalText(refusal)) + "  Hit any key to continue..");
  read_whole_key();
}
