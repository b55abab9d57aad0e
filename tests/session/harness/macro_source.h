#pragma once
// Puts macros into a table straight from source text, the way a macro file
// entry is stored, so that tests need no macro file.

#include <string>
#include <string_view>

#include "macros/macro_table.h"

// Appends a macro with the key of key_name (0 when it is no key name) and the
// body made from source; the slot, or -1 when the body came out empty.
int add_macro(MacroTable& table, std::string_view key_name, std::string_view source);

// The stored body of the first macro on the key of key_name, or "<none>".
std::string body_of(const MacroTable& table, std::string_view key_name);
