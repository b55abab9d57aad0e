#pragma once
// The keyboard and display of a real terminal. Keys are decoded from the
// terminal's bytes; the virtual screen reaches the terminal right before each
// wait for a key, as one write of only the cells that changed.

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/frame_writer.h"
#include "console/key_decoder.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/terminal_mode_guard.h"

class TerminalKeyboard : public Keyboard {
 public:
  // Puts the terminal into the program's modes; the destructor undoes them.
  // The character set is the terminal's: the one its frames are sent in and
  // the one of its eighth-bit alt keys.
  TerminalKeyboard(Screen& screen, int in_fd, int out_fd, CharacterSet set = CharacterSet::kAscii);
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  // False when the terminal could not be set up: the keyboard is unusable.
  bool terminal_entered() const { return mode_.entered(); }

  int read_byte() override;
  // Typed keys only: a bracketed paste is input the user meant.
  bool key_waiting() override;
  void show_now() override { present(); }
  void finish(bool keep_text) override;
  CharacterSet character_set() const override { return set_; }
  // Sent with the next frame; its note stays until a key is read.
  void copy_to_clipboard(std::string_view text) override;

 private:
  enum class Wait { kNo, kYes };
  // Takes in what the terminal has sent (waiting for it if asked) and what
  // the signals reported; false when there was nothing.
  bool take_input(Wait wait);
  void read_terminal();
  int poll_timeout(Wait wait) const;
  bool end_paste_after_quiet_time();
  void handle_signal_events();
  void update_window_size();
  void present();
  void send(std::string_view bytes);

  // First, so the modes are entered before and left after everything else.
  terminal_mode::Guard mode_;
  Screen& screen_;
  int in_fd_;
  int out_fd_;
  CharacterSet set_;
  KeyDecoder decoder_;
  std::deque<DecodedKey> keys_;
  std::chrono::steady_clock::time_point last_input_{};
  FrameWriter writer_;
  bool screen_modes_pending_ = true;
  bool window_too_small_ = false;
  bool notice_shown_ = false;
  int window_columns_ = 0;
  int window_rows_ = 0;
  // The screen rows the window shows; a change of them redraws it whole.
  std::vector<int> shown_rows_;
  bool finished_ = false;
  // The clipboard request not yet sent, and the note shown over the screen.
  std::string clipboard_request_;
  std::string note_;
};
