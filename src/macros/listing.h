#pragma once
// The macro listing: every macro's key name and body, page by page, long
// bodies folded onto further lines.

#include "macros/macro_table.h"

// The showmacros command: every macro, 20 lines to a page.
void ShowMacros(MacroTable& table);
// Writes one body from the cursor on, Enter shown as ';'. Past column 50 a
// line is folded after a character that ends an entry line, or at white space
// inside a comment; every closed comment ends its line. Continuation lines
// start with indent blanks. The number of line ends added. The body's read
// position is not touched, so a macro that is playing is not disturbed.
int ShowMacroBody(const TMacro& macro, int indent);
