#pragma once
// What the fuzz targets share: a private folder for files that fuzzed
// commands may write, and keyboards that never block.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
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

// The length of a macro file's text as the reader sees it: a CR LF is one character.
inline std::size_t text_length_as_read(std::string_view bytes) {
  std::size_t n = bytes.size();
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') --n;
  return n;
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
