#pragma once
// The text of a macro file as the writer produces it.
//
// For every slot in order: the key's name and one blank, the body with each
// newline written as ';', and a blank line. The readable form also breaks the
// line after every '$' that closes a comment, every character that ends an
// entry line at once (* + / ? _ }) and every ';' outside comments, unless it
// is the body's last character; the continuation lines are indented to stand
// under the first body character. A comment is never broken.

#include <string>
#include <string_view>

#include "macros/key_names.h"
#include "macros/macro_table.h"

enum class MacroFileForm { compact, readable };

// One macro as it stands in the file, with the blank line after it.
std::string MacroEntryText(KeyCode key, std::string_view body, MacroFileForm form);
// The whole file.
std::string MacroFileText(const MacroTable& table, MacroFileForm form);
