#pragma once
// The dialogue that begins a sweep: the ends it is given are checked, and the
// macro key is asked for on row 25 the way recordmacro asks for its key.

#include <optional>
#include <string>

#include "macros/macro_table.h"

// Says on the screen why the ends cannot be swept and waits for a key.
void refuse_sweep_range();

// Asks for the key whose macro is to be swept and gives it; nothing when Esc
// was hit, or when the key is no macro key or holds no macro (each said, and
// a key waited for). The keys come from the keyboard, never from a macro.
std::optional<KeyCode> ask_sweep_key(const MacroTable& table);

// The name of a macro key as titles show it: "f1", "@a", or "key 0x85" for a
// key without a name.
std::string sweep_key_name(KeyCode key);
