#pragma once
// The check run after every macro file load and every stored recording: each
// body must hold as many '{' as '}', and no macro may reach itself through
// calls. It only reports; no macro is changed or removed.

#include "macros/macro_table.h"

// The whole check; true if a circular reference was reported, else false
// (also when the brace test failed).
bool CheckCircular(MacroTable& table);
// Builds call_counts and call_lists; true on success, false after reporting a
// problem or when the lists exist already. Leaves every body at its end.
bool CheckDuplicates(MacroTable& table);
// Whether the macro in slot reaches target through one or more calls. Walks
// the call lists with its own stack, so any depth of calls is safe.
bool Reaches(const MacroTable& table, int slot, int target);
// Releases the call lists, if they exist.
void FreeCallLists(MacroTable& table);
