#include "console/script_keyboard.h"

void ScriptKeyboard::add(const std::string& bytes, bool typed_ahead) {
  for (char c : bytes) keys_.push_back({static_cast<unsigned char>(c), typed_ahead});
}

int ScriptKeyboard::read_byte() {
  if (next_ >= keys_.size()) throw ScriptExhausted{};
  return keys_[next_++].byte;
}

bool ScriptKeyboard::key_waiting() {
  return next_ < keys_.size() && keys_[next_].typed_ahead;
}

void ScriptKeyboard::show_now() {
  if (show_now_hook_) show_now_hook_();
}
