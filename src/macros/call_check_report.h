#pragma once
// The call check as the screen shows it: each problem after a line end, with a
// wait for one key.

#include "macros/call_check.h"
#include "macros/macro_table.h"

// Shows what a check found; nothing when it found nothing to tell.
void ShowCallCheck(const CallCheckResult& result);

// CheckCalls and its report; true if a circular reference was reported, else
// false (also when the brace test failed or memory ran out).
bool CheckCircular(MacroTable& table);
// BuildCallLists and its report; true on success, false after reporting a
// problem or when the lists exist already.
bool CheckDuplicates(MacroTable& table);
