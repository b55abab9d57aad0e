#pragma once
// The set of up to 128 macros, with the macro file name, the changed flag and
// the state that playback, recording and the call check keep.

#include <array>
#include <string>

#include "macros/key_names.h"

class MacroTable {
 public:
  static constexpr int kMaxMacros = 128;

  int count = 0;               // slots 0 to count - 1 are in use
  std::array<KeyCode, kMaxMacros> keys{};  // keys[i] is the key of slot i
  std::string file_name;       // macro file last loaded or saved, empty if none
  int saved = 1;               // 1 when no macro change waits to be saved
  int recording = 0;           // 1 while a recording runs
  KeyCode recording_key = 0;
};
