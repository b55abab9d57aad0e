// Placeholders until the macro subsystem lands.
#include "console/console.h"
#include "macros/listing.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_writer.h"
#include "macros/playback.h"

// Returns 0, so no macro is started.
int StartMacro(MacroTable&, KeyCode) { return 0; }
bool MacroRunning(MacroTable&) { return false; }
// Every key comes straight from the keyboard, and nothing is played or recorded.
int NextKey(MacroTable&) { return keyboard().read_byte(); }
void RecordMacroCommand(MacroTable&) {}
void ShowMacros(MacroTable&) {}
