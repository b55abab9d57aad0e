#pragma once
#include <string_view>

#include "macros/macro_table.h"

// Asks for the compact or the readable form and writes every macro to the
// file, replacing it whole. True on success: file_name then names the file and
// saved is true. A form whose text the reader would refuse as too long is not
// written: the compact form is offered instead, or, when even that is too
// long, nothing is written. False when nothing was written: the user is told, the
// file that was there is untouched, and file_name and saved stay as they were.
bool SaveMacroFile(MacroTable& table, std::string_view file_name);
// The savemacros command: asks for a file name and saves the macros. An
// existing file is overwritten only when the user says so; an empty answer
// takes file_name without asking.
void AskSaveMacroFile(MacroTable& table);
// At quit: offers to save unsaved macro changes, then releases the table. The
// question comes back after a save that did not happen, so the macros are lost
// only when the user answers N.
void ConfirmQuitMacros(MacroTable& table);
