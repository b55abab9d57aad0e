/*
 * Records keys into the table's text buffer and turns them into a macro. RecordMacroCommand asks
 * for the key, StartRecording gets a fresh buffer, and NextKey passes each character to RecordKey.
 * The first ESC calls FinishRecording, which normalises the text into a TMacro and stores it in
 * the key's slot. FinishRecording drops the text buffer on every path it returns by.
 */
#include "macros/recording.h"

#include <memory>
#include <new>
#include <optional>

#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"
#include "macros/call_check_report.h"
#include "macros/normalise_body.h"
#include "macros/playback.h"

namespace {

constexpr int kBackspace = 8;

void drop_recorded_text(MacroTable& table) {
  table.text.reset();
  table.text_length = 0;
}

}  // namespace

void RecordMacroCommand(MacroTable& table) {
  screen().move_to(1, Screen::kRows);
  flush_keyboard();
  screen().write("Hit the macro key in which to save the macro ..");
  // An extended key arrives as 0 followed by its code, and only such a key is taken as the macro
  // key. Any other key gets the message instead.
  if (keyboard().read_byte() == 0) {
    StartRecording(table, static_cast<KeyCode>(keyboard().read_byte()));
    return;
  }
  screen().move_to(1, Screen::kRows);
  tell_and_wait("The macro key must be <alt>key or function key.. hit any key to continue", KeysAhead::kKeep);
}

bool StartRecording(MacroTable& table, KeyCode key) {
  if (table.recording) return false;
  drop_recorded_text(table);
  auto buffer = std::make_unique<ChunkBuffer>(ChunkBuffer::kRecordingCapacity);
  // A buffer with no capacity is refused: recording stays off and text stays empty.
  if (buffer->capacity() == 0) return false;
  table.text = std::move(buffer);
  table.recording_key = key;
  table.recording = true;
  table.recorded_count = 0;
  return true;
}

void RecordKey(MacroTable& table, int c) {
  if (!table.recording) return;
  if (c == kEsc) {
    if (FinishRecording(table) == RecordingEnd::kNoMemory) screen().write(kNoMemoryForMacro);
    return;
  }
  // Every character is counted, Backspace included, and FinishRecording reads that many positions.
  // NormaliseBody clamps the range to the text's real size, so positions freed by RemoveLast are
  // not read.
  ++table.recorded_count;
  if (!table.text) return;
  // Example: keys 1, +, 2, Enter, ESC leave "1+2;" in the buffer. Normalising then gives the body
  // "1+2\n", of length 4.
  if (c == '\n' || c == '\r')
    table.text->Append(';');
  else if (c == kBackspace)
    table.text->RemoveLast();
  else
    table.text->Append(static_cast<char>(c));
}

RecordingEnd FinishRecording(MacroTable& table) {
  // Recording ends here whatever the outcome, so a later ESC finds nothing to finish.
  table.recording = false;
  int slot = table.FindMacro(table.recording_key);
  const bool new_slot = slot < 0;
  if (new_slot) {
    // A new key needs a free slot. With all 128 slots in use, the recording is dropped.
    if (table.count >= MacroTable::kMaxMacros) {
      drop_recorded_text(table);
      return RecordingEnd::kNotStored;
    }
    slot = table.count;
  }

  std::unique_ptr<TMacro> macro;
  // Starting at 0 makes a missing text give kNotStored, and a failed TMacro allocation is mapped
  // to 0 as well. Only NormaliseBody running out of memory gives nullopt, which is kNoMemory.
  std::optional<int> length = 0;
  try {
    macro = std::make_unique<TMacro>();
    if (table.text) length = NormaliseBody(*macro, *table.text, 0, table.recorded_count);
  } catch (const std::bad_alloc&) {
    length = 0;
  }
  drop_recorded_text(table);
  if (!length) return RecordingEnd::kNoMemory;
  if (*length == 0) return RecordingEnd::kNotStored;

  const auto index = static_cast<std::size_t>(slot);
  table.macros[index] = std::move(macro);
  table.keys[index] = table.recording_key;
  // count grows only after the body and key are in place, so every slot below count holds a macro.
  if (new_slot) ++table.count;
  // The call check runs after the new body is stored, so its calls are included.
  CheckCircular(table);
  table.saved = false;
  return RecordingEnd::kStored;
}
