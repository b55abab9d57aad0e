#pragma once
// A pass of the command loop need not draw its screen when nobody can see it.
//
// The argument. A pass is let off only when all keys of its entry line have
// arrived already (so the input cannot end, and nothing can wait for a key,
// before the line is complete), no macro plays, records or is due, and the
// line is one whose run neither reads a key nor touches the screen: the keys
// waiting are edited by the editor's own rules (app/entry_line_keys.h) and
// read by the same scanner as the command loop reads them (scan_typed_line),
// and the line pushes a number (real or complex, in any of its forms), runs
// a command that the command table marks quiet (* + _, and up, which an
// empty Enter runs), or both. Its entry-line echo lands on the screen as the
// last drawing left it. After the line has run, the next pass starts with
// flush_keyboard, which on such input reads nothing, and then draws (or is
// let off by the same rule): draw_screen begins by clearing every cell and
// the cursor and then depends only on the calculator state. Drawing changes
// no state (the command loop lowers stack_display_size before a pass draws
// or is let off), so skipping changes none either, and every screen that is
// drawn, the one left at the end of input included, is the one the full
// drawing gives. The echo of such a pass's line would be cleared by the same
// next drawing, so it is left out too.

#include "app/entry_line.h"
#include "macros/macro_table.h"

// True when this pass's drawing would be wholly replaced by the next one
// before anything reads the screen.
bool frame_unseen(const CommandLoopState& state, const MacroTable& table);

// draw_screen and true, unless frame_unseen; then nothing is drawn and the
// entry line need not be echoed.
bool draw_screen_unless_unseen(const CommandLoopState& state, const MacroTable& table);
