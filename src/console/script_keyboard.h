#pragma once
// Keyboard for tests: key bytes from a script. Running out of keys ends the run
// by throwing ScriptExhausted instead of blocking. Keys can be marked as typed
// ahead, so a test can show them discarded by flush_keyboard, and such a key
// can stay unseen for a number of questions whether a key is waiting, so a
// test can make it arrive in any pass of the command loop.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard.h"

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("script keyboard ran out of keys") {}
};

class ScriptKeyboard : public Keyboard {
 public:
  ScriptKeyboard() = default;
  explicit ScriptKeyboard(const std::string& bytes) { add(bytes); }

  // Appends key bytes; typed_ahead marks them as keys a person typed early.
  // The first of them stays unseen by key_waiting for unseen_for questions
  // (a read takes it all the same).
  void add(const std::string& bytes, bool typed_ahead = false, int unseen_for = 0);

  int read_byte() override;
  bool key_waiting() override;
  // Runs the hook, if one is set, so that a test can see what the terminal
  // would show at that moment and what the work after it has not done yet.
  void show_now() override;
  void on_show_now(std::function<void()> hook) { show_now_hook_ = std::move(hook); }
  // Kept in order, so that a test can read what was copied.
  void copy_to_clipboard(std::string_view text) override { clipboard_.emplace_back(text); }
  const std::vector<std::string>& clipboard() const { return clipboard_; }
  // The character set of the terminal it stands for; ASCII unless set.
  CharacterSet character_set() const override { return set_; }
  void use_character_set(CharacterSet set) { set_ = set; }

  std::size_t remaining() const { return keys_.size() - next_; }
  // Number of keys read so far (discarded ones included).
  std::size_t consumed() const { return next_; }
  // Number of times key_waiting was asked.
  std::size_t questions() const { return questions_; }

 private:
  struct Key {
    unsigned char byte;
    bool typed_ahead;
    int unseen_for;
  };
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  std::function<void()> show_now_hook_;
  std::size_t questions_ = 0;
  std::vector<std::string> clipboard_;
  CharacterSet set_ = CharacterSet::kAscii;
};
