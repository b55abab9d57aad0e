#pragma once
// The set of up to 128 macros, with the macro file name, the changed flag and
// the state that playback, recording and the call check keep.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "macros/chunk_buffer.h"
#include "macros/key_names.h"
#include "macros/macro_call_stack.h"
#include "macros/tmacro.h"

// The calls that one body makes, in body order: the slot of each called
// macro, or -1 for a call of a key that has no macro.
using CallList = std::vector<int>;

class MacroTable {
 public:
  static constexpr int kMaxMacros = 128;
  static constexpr std::size_t kMaxFileName = 59;

  // Raw text being parsed from a macro file, or the keys of a recording.
  int text_length = 0;
  std::unique_ptr<ChunkBuffer> text;

  // Slots 0 to count - 1 are in use, in the order loaded or first recorded;
  // macros[i] is the body of slot i and keys[i] its key (0 when a file named
  // no valid key). Every slot below count holds a macro.
  std::array<std::unique_ptr<TMacro>, kMaxMacros> macros;
  std::array<KeyCode, kMaxMacros> keys{};
  int count = 0;

  // Play (see playback.h).
  MacroCallStack call_stack;
  int current = -1;         // slot of the macro being read, -1 if none
  bool in_comment = false;  // while a comment of the playing macro is passed over
  // True from the '}' that ends the current macro's body until the call that it
  // closes has been started or found to be none: the macro keeps its place
  // on the call stack meanwhile (see playback.h).
  bool ended_on_call = false;

  // Recording (see recording.h).
  bool recording = false;
  KeyCode recording_key = 0;
  int recorded_count = 0;

  std::string file_name;  // macro file last loaded or saved, empty if none
  bool saved = true;      // no macro change waits to be saved

  // The call check (see call_check.h); present only while it runs.
  std::vector<CallList> call_lists;
  std::vector<int> call_counts;
  bool lists_built = false;

  // The first slot below count with this key, or -1.
  int FindMacro(KeyCode key) const;

  // Releases every macro and sets count to 0; keys, file_name and saved stay.
  // Whatever was playing stops, since its bodies are gone. A recording that is
  // running is abandoned without being stored (see AbandonRecording): the
  // macro file reader calls this before it takes over the text buffer.
  void ClearMacros();

  // Ends play at once: the call stack is emptied and nothing is current, and
  // no call waits to be started.
  void StopPlay();

  // Ends a running recording without storing anything and releases its text,
  // so that no key is ever written into a buffer that is gone.
  void AbandonRecording();

  // file_name becomes name, cut to 59 characters.
  void SetFileName(std::string_view name);

  // The end of the run: the macros, the call stack, the call lists and text.
  void Release();
};
