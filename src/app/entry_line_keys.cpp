/*
 * Decides what each key does to the entry line being typed: key_role gives each key one role, and
 * the helpers below add, erase, or finish the line with an immediate key, capped at kMaxEntryLine.
 */
#include "app/entry_line_keys.h"

#include "console/ascii.h"
#include "core/immediate_keys.h"

namespace {

constexpr int kBackspace = 8;

bool is_lone_i_or_j(const std::string& line) {
  return line == "i" || line == "I" || line == "j" || line == "J";
}

}  // namespace

// The checks run in order and the first match wins, so ESC and the immediate keys are tested
// before Enter; a 0 is the first byte of an extended key.
KeyRole key_role(int key) {
  if (key == kEsc) return KeyRole::kCancel;
  if (is_immediate_key(key)) return KeyRole::kImmediate;
  if (key == '\r' || key == '\n') return KeyRole::kEnter;
  if (key == kBackspace) return KeyRole::kErase;
  if (key == 0) return KeyRole::kExtendedKey;
  if (key == '$') return KeyRole::kIgnore;
  return KeyRole::kAppend;
}

void append_key(std::string& line, int key) {
  if (line.size() < kMaxEntryLine) line += static_cast<char>(key);
}

void erase_key(std::string& line) {
  if (!line.empty()) line.pop_back();
}

// For the line "j" and the key '*', the line becomes "*" and true is returned; for "2j" and '*',
// it becomes "2j*" and false is returned.
bool end_with_immediate_key(std::string& line, int key) {
  const bool lone_imaginary_unit = is_lone_i_or_j(line);
  if (lone_imaginary_unit) line.clear();
  line += static_cast<char>(key);
  return lone_imaginary_unit;
}
