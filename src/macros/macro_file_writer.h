#pragma once
#include "macros/macro_table.h"

// The savemacros command: asks for a file name and saves the macros.
void AskSaveMacroFile(MacroTable& table);
// At quit: offers to save unsaved macro changes, then releases the table.
void ConfirmQuitMacros(MacroTable& table);
