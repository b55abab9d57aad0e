/*
 * Draws the calculator screen with the lines that macro_lines builds from the table and the
 * state's macro speed, either as an ordinary redraw or in full.
 */
#pragma once
// The calculator screen as the macro table makes it look.

#include "core/calc_state_type.h"
#include "display/draw_screen.h"
#include "macros/macro_table.h"

MacroLines macro_lines(const MacroTable& table, const MacroSpeed& speed);

inline void draw_screen(const MacroTable& table, const CalcState& state) {
  draw_screen(macro_lines(table, state.macro_speed()), state.values(), state.settings());
}
inline void draw_screen_in_full(const MacroTable& table, const CalcState& state) {
  draw_screen_in_full(macro_lines(table, state.macro_speed()), state.values(), state.settings());
}
