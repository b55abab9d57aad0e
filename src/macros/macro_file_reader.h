#pragma once
#include <string_view>

#include "files/file_helpers.h"
#include "macros/macro_table.h"

// Text longer than this is not loaded at all.
inline constexpr int kMaxMacroFileText = 32767;

enum class MacroFileLoad {
  kLoaded,   // the macros are those of the file
  kNothing,  // the file could not be opened or read: no macros, no file name
  kRefused,  // a folder, a FIFO or device, or too long: reported, nothing changed
};

// Loads a macro file, replacing all macros. A file that cannot be opened or
// read leaves no macros and file_name empty. A name that is no regular file,
// or a file whose text is longer than kMaxMacroFileText characters (a CR LF
// counting as one), is refused with a message and a wait for a key: the macros
// held before stay, and so does everything else. Otherwise file_name names the
// file and the call check runs on the new macros. saved is not changed.
MacroFileLoad LoadMacroFileOutcome(MacroTable& table, std::string_view file_name);
// LoadMacroFileOutcome, giving the number of macros loaded (0 unless loaded).
int LoadMacroFile(MacroTable& table, std::string_view file_name);
// What the macro file messages say of a name that gives no file to read.
std::string_view MacroFileRefusalText(ReadRefusal refusal);
