/*
 * Looks up, clears and releases the table's macros. ClearMacros and Release end the recording and
 * the play before any body is freed, so the call stack and the current slot never name a freed
 * body.
 */
#include "macros/macro_table.h"

#include "macros/call_check.h"

// A linear scan over the used slots. Several slots can share key 0, so the lowest of them is the
// one found.
int MacroTable::FindMacro(KeyCode key) const {
  for (int i = 0; i < count; ++i)
    if (keys[static_cast<std::size_t>(i)] == key) return i;
  return -1;
}

void MacroTable::ClearMacros() {
  AbandonRecording();
  StopPlay();
  for (int i = 0; i < count; ++i) macros[static_cast<std::size_t>(i)].reset();
  count = 0;
}

void MacroTable::StopPlay() {
  call_stack.clear();
  current = -1;
  in_comment = false;
  ended_on_call = false;
}

void MacroTable::AbandonRecording() {
  if (!recording) return;
  recording = false;
  recorded_count = 0;
  text.reset();
  text_length = 0;
}

// substr keeps at most 59 characters, and a shorter name is kept whole.
void MacroTable::SetFileName(std::string_view name) { file_name = std::string(name.substr(0, kMaxFileName)); }

void MacroTable::Release() {
  ClearMacros();
  call_stack.clear();
  FreeCallLists(*this);
  text.reset();
  text_length = 0;
}
