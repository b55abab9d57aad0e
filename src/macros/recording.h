#pragma once
// Recording keystrokes into a macro. Every character that NextKey delivers
// while a recording runs is recorded, played ones included; keys read straight
// from the keyboard by other code (answers to pauses and messages, the code
// byte of an extended key) are not. The first ESC ends the recording.

#include "macros/macro_table.h"

// The recordmacro command.
void RecordMacroCommand(MacroTable& table);
// Starts recording for key; true if it started. Nothing happens while a
// recording runs already or when no buffer can be had.
bool StartRecording(MacroTable& table, KeyCode key);
// Records one character: ESC finishes the recording (and shows when memory for
// its body ran out), Enter is kept as ';' and Backspace removes the last kept
// character.
void RecordKey(MacroTable& table, int c);
enum class RecordingEnd {
  kStored,
  // Nothing kept, or no slot or TMacro to be had.
  kNotStored,
  // Memory for the body ran out; the recording is dropped.
  kNoMemory,
};

// Stores the recording as the macro of its key: in the key's slot, or in a new
// slot, then runs the call check. A recording that keeps no character stores
// nothing and leaves the key's macro as it was.
RecordingEnd FinishRecording(MacroTable& table);
