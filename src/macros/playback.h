#pragma once
// Macro playback and recording.

#include "macros/macro_table.h"

// Starts the macro bound to key; 1 if it started, 0 if not.
int StartMacro(MacroTable& table, KeyCode key);
// True while a macro is being played.
bool MacroRunning(MacroTable& table);
// The entry line reader's only source of characters: the next character of the
// playing macro, or else the next byte from the keyboard.
int NextKey(MacroTable& table);
// The recordmacro command.
void RecordMacroCommand(MacroTable& table);
