#pragma once
// Extended keys that can carry a macro, their 121 names and the macro call
// written as a key name in braces.

#include <string>
#include <string_view>

// The extended code of a key: the byte the keyboard gives after the 0 byte.
// 0 means no key.
using KeyCode = unsigned char;

// The code of a key name ("f1", "@a", "^left", "#f12", ...), letters in either
// case; 0 when the text is no key name.
KeyCode KeyNameToCode(std::string_view name);

// The canonical lower-case name of a code; empty for a code without a name.
std::string KeyCodeToName(KeyCode code);

// The key named between the last '{' and the last '}' of an entry line, or 0.
KeyCode FindMacroCall(std::string_view line);
