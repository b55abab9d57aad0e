#pragma once
#include <string_view>

#include "macros/macro_table.h"

// Text longer than this is not loaded at all.
inline constexpr int kMaxMacroFileText = 32767;

// Loads a macro file, replacing all macros; the number of macros loaded.
// Every macro held before is gone, whatever happens. A file that cannot be
// read, or whose text is longer than kMaxMacroFileText characters (a CR LF
// counting as one), loads nothing and leaves file_name empty; otherwise
// file_name names the file, and the call check runs on the new macros.
// saved is not changed.
int LoadMacroFile(MacroTable& table, std::string_view file_name);
// The loadmacros command: asks for a file, loads it and lists the macros.
void LoadMacrosCommand(MacroTable& table);
