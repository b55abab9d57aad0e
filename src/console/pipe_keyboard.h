#pragma once
// Keyboard for a standard input that is not a terminal: keys are the bytes of
// standard input, with escape sequences decoded as a terminal's would be.
// Nothing counts as typed ahead. At the end of input the run ends as if the
// user had quit without saving, and the final screen is printed to standard
// output as plain text, in the character set given (the locale's).

#include <deque>
#include <optional>

#include "console/key_decoder.h"
#include "console/keyboard.h"

class PipeKeyboard : public Keyboard {
 public:
  // With tell_keys_ahead false the keys that have arrived are not told in
  // advance, so every frame is drawn: the reference for the shortcut.
  explicit PipeKeyboard(int in_fd = 0, int out_fd = 1, bool tell_keys_ahead = true,
                        CharacterSet set = CharacterSet::kAscii)
      : in_fd_(in_fd), out_fd_(out_fd), tell_keys_ahead_(tell_keys_ahead), set_(set) {}
  int read_byte() override;
  bool interactive() const override { return false; }
  bool key_waiting() override { return false; }
  void finish(bool keep_text) override;
  bool key_ahead(std::size_t n, unsigned char& byte) const override;
  bool input_ended() override;
  CharacterSet character_set() const override { return set_; }

  // The next key byte, or nothing at the end of input.
  std::optional<unsigned char> next_key();

 private:
  void read_more();
  void wait_for_input_or_end();

  int in_fd_;
  int out_fd_;
  bool tell_keys_ahead_;
  CharacterSet set_;
  KeyDecoder decoder_;
  std::deque<DecodedKey> keys_;
  bool at_end_ = false;
  bool finished_ = false;
};
