// Placeholders until the macro file reader and writer land.
#include "macros/macro_file_reader.h"
#include "macros/macro_file_writer.h"

int LoadMacroFile(MacroTable&, std::string_view) { return 0; }
void LoadMacrosCommand(MacroTable&) {}
void AskSaveMacroFile(MacroTable&) {}
void ConfirmQuitMacros(MacroTable&) {}
