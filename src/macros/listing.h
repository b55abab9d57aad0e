#pragma once
#include "macros/macro_table.h"

// The showmacros command: every macro, page by page.
void ShowMacros(MacroTable& table);
