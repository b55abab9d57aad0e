#pragma once
// What each key does to the entry line being typed, apart from where the keys
// come from: the editor (app/entry_line.h) takes them one at a time from
// NextKey, the look at a line whose keys have all arrived (app/unseen_frame.h)
// from the keys waiting. Both go by these rules, so they cannot differ. They
// run for every key of batch input: small enough to be inlined into both.

#include <cstddef>
#include <string>

#include "console/ascii.h"
#include "core/immediate_keys.h"

enum class KeyRole {
  kAppend,       // any other character: added while the line has room
  kErase,        // Backspace: the last character, if any, goes
  kIgnore,       // $: never added
  kEnter,        // Enter, carriage return or line feed: the line is finished
  kImmediate,    // * / + _ ? }: added, and the line is finished
  kCancel,       // ESC: the line is dropped
  kExtendedKey,  // 0, the first byte of an extended key
};

inline KeyRole key_role(int key) {
  constexpr int kBackspace = 8;
  if (key == kEsc) return KeyRole::kCancel;
  if (is_immediate_key(key)) return KeyRole::kImmediate;
  if (key == '\r' || key == '\n') return KeyRole::kEnter;
  if (key == kBackspace) return KeyRole::kErase;
  if (key == 0) return KeyRole::kExtendedKey;
  if (key == '$') return KeyRole::kIgnore;
  return KeyRole::kAppend;
}

// The longest entry line; keys beyond it are ignored.
inline constexpr std::size_t kMaxEntryLine = 79;

inline void append_key(std::string& line, int key) {
  if (line.size() < kMaxEntryLine) line += static_cast<char>(key);
}

inline void erase_key(std::string& line) {
  if (!line.empty()) line.pop_back();
}

// Finishes the line with an immediate key. A line that is a lone i or j
// (either case) becomes the key alone and gives true: the imaginary unit is
// pushed before the key runs (i* multiplies x by i). Otherwise the key is
// added, also to a full line.
inline bool end_with_immediate_key(std::string& line, int key) {
  const bool lone_imaginary_unit =
      line.size() == 1 && (to_lower_ascii(line[0]) == 'i' || to_lower_ascii(line[0]) == 'j');
  if (lone_imaginary_unit) line.clear();
  line += static_cast<char>(key);
  return lone_imaginary_unit;
}
