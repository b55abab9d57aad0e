#pragma once
#include <string_view>

#include "macros/macro_table.h"

// Loads a macro file, replacing all macros; the number of macros loaded.
int LoadMacroFile(MacroTable& table, std::string_view file_name);
// The loadmacros command: asks for a file, loads it and lists the macros.
void LoadMacrosCommand(MacroTable& table);
