#pragma once
#include "macros/macro_table.h"

// The loadmacros command: asks for a file, loads it and lists the macros.
void LoadMacrosCommand(MacroTable& table);
