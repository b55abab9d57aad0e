#pragma once
// Holds the terminal in the program's modes for as long as it lives: made
// first, it enters them; destroyed, it puts the terminal back. Owning one is
// the only way to use the terminal, so nothing can read keys from a terminal
// that was never set up or leave one in raw mode.

namespace terminal_mode {

class Guard {
 public:
  Guard(int in_fd, int out_fd);
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  // False when the terminal's settings could not be read: nothing changed.
  bool entered() const { return entered_; }
  // Puts the terminal back now rather than at destruction.
  void leave();

 private:
  bool entered_;
};

}  // namespace terminal_mode
