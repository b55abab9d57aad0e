#pragma once
// The calculator screen as the macro table makes it look.

#include "display/draw_screen.h"
#include "macros/macro_table.h"

MacroLines macro_lines(const MacroTable& table);

inline void draw_screen(const MacroTable& table) { draw_screen(macro_lines(table)); }
inline void draw_screen_in_full(const MacroTable& table) { draw_screen_in_full(macro_lines(table)); }
