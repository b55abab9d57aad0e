/*
 * Asks for a macro file name and tests it before the table is touched. It then either loads and
 * lists the macros or reports why the name gives no file.
 */
#include "macros/load_macros_command.h"

#include <string>

#include "console/console.h"
#include "console/line_input.h"
#include "console/tell_user.h"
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
    // The listing follows a load and also a file that could not be read (no macros left). It does
    // not follow a refusal, whose message has already waited for a key.
    if (LoadMacroFileOutcome(table, name) != MacroFileLoad::kRefused) ShowMacros(table);
    return;
  }
  tell_and_wait({"\n", name, MacroFileRefusalText(refusal), "  ", kHitAnyKey}, KeysAhead::kKeep);
}
