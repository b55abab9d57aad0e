#pragma once
// What each key does to the entry line being typed, apart from where the keys
// come from: the editor (app/entry_line.h) takes them one at a time from
// NextKey, the look at a line whose keys have all arrived (app/unseen_frame.h)
// from the keys waiting. Both go by these rules, so they cannot differ.

#include <cstddef>
#include <string>

enum class KeyRole {
  kAppend,       // any other character: added while the line has room
  kErase,        // Backspace: the last character, if any, goes
  kIgnore,       // $: never added
  kEnter,        // Enter, carriage return or line feed: the line is finished
  kImmediate,    // * / + _ ? }: added, and the line is finished
  kCancel,       // ESC: the line is dropped
  kExtendedKey,  // 0, the first byte of an extended key
};

KeyRole key_role(int key);

// The longest entry line; keys beyond it are ignored.
inline constexpr std::size_t kMaxEntryLine = 79;

void append_key(std::string& line, int key);
void erase_key(std::string& line);

// Finishes the line with an immediate key. A line that is a lone i or j
// (either case) becomes the key alone and gives true: the imaginary unit is
// pushed before the key runs (i* multiplies x by i). Otherwise the key is
// added, also to a full line.
bool end_with_immediate_key(std::string& line, int key);
