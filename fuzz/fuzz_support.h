#pragma once
// What the fuzz targets share: a private folder for files that fuzzed
// commands may write, and keyboards that never block.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "console/keyboard.h"
#include "console/script_keyboard.h"

namespace fuzz_support {

inline std::filesystem::path& scratch_folder() {
  static std::filesystem::path path;
  return path;
}

inline void remove_scratch_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_folder(), ignored);
}

// Makes a fresh folder the working folder for the whole run; it is removed at exit.
inline void enter_scratch_folder() {
  std::string pattern = "/tmp/pelmora-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  scratch_folder() = pattern;
  std::atexit(remove_scratch_folder);
}

// Answers every wait for a key at once.
class AnyKey : public Keyboard {
 public:
  int read_byte() override { return ' '; }
  bool key_waiting() override { return false; }
};

// Script keys with a bound on the passes of the command loop: every pass asks
// once whether keys wait to be discarded, so counting those questions ends
// macros that ask for endless work.
class BoundedKeyboard : public ScriptKeyboard {
 public:
  BoundedKeyboard(const std::string& keys, long max_passes) : ScriptKeyboard(keys), max_passes_(max_passes) {}
  bool key_waiting() override {
    if (++passes_ > max_passes_) throw ScriptExhausted{};
    return ScriptKeyboard::key_waiting();
  }

 private:
  long max_passes_;
  long passes_ = 0;
};

}  // namespace fuzz_support
