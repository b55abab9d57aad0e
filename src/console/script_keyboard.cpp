/*
 * Scripted keys sit in a vector with a read index: read_byte consumes them and throws when none
 * remain, while key_waiting only looks at the next key and counts each question.
 */
#include "console/script_keyboard.h"

void ScriptKeyboard::add(const std::string& bytes, bool typed_ahead, int unseen_for) {
  for (char c : bytes) {
    keys_.push_back({static_cast<unsigned char>(c), typed_ahead, unseen_for});
    // Only the first byte of each add() carries the unseen count.
    unseen_for = 0;
  }
}

int ScriptKeyboard::read_byte() {
  if (next_ >= keys_.size()) throw ScriptExhausted{};
  return keys_[next_++].byte;
}

bool ScriptKeyboard::key_waiting() {
  ++questions_;
  if (next_ >= keys_.size() || !keys_[next_].typed_ahead) return false;
  // Each question uses up one unseen turn, so unseen_for 2 answers false twice before the key is
  // seen.
  if (keys_[next_].unseen_for > 0) {
    --keys_[next_].unseen_for;
    return false;
  }
  return true;
}

void ScriptKeyboard::show_now() {
  if (show_now_hook_) show_now_hook_();
}
