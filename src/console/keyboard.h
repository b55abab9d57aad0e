#pragma once
// The one keyboard the program reads. It speaks PC key bytes: a plain key gives
// its character (never 0); an extended key gives 0 and, on the next read, its
// extended code (the codes of the macro key-name table).

#include <cstddef>
#include <string>
#include <string_view>

#include "console/screen.h"

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key byte. Backends that show the screen bring the terminal
  // up to date right before they block.
  virtual int read_byte() = 0;
  // True when a key that a person typed ahead is waiting. flush_keyboard reads
  // and discards these; input that was meant (a pipe, a paste) is never counted.
  virtual bool key_waiting() = 0;
  // Brings the terminal up to date now, before work that may take a while, so
  // that what the screen says about that work is seen while it runs.
  virtual void show_now() {}
  // The program is ending. With keep_text the final screen's text must stay
  // readable afterwards (usage text, start-up failures).
  virtual void finish(bool keep_text) { (void)keep_text; }
  // True when no key will ever come again (piped input has ended); waits
  // until that is known. The command loop asks before each line, so that the
  // usual end of a run is a return, not the unwinding of EndOfRun.
  virtual bool input_ended() { return false; }
  // A person at a screen reads what the program tells and answers it; false
  // for input from a pipe, where a note goes to standard error instead.
  virtual bool interactive() const { return true; }
  // The key byte that the (n+1)-th read_byte from now will give, when it has
  // arrived already and is meant input (a pipe's); false when that is not
  // known without waiting.
  virtual bool key_ahead(std::size_t n, unsigned char& byte) const {
    (void)n;
    (void)byte;
    return false;
  }

  // What the terminal shows of the screen's characters; drawings that can
  // be finer where it speaks UTF-8 ask.
  virtual CharacterSet character_set() const { return CharacterSet::kAscii; }

  // Sends text to the terminal's clipboard, where the backend has a
  // terminal, and says on the screen until the next key that it was sent
  // (whether the terminal takes it is never known); others ignore it.
  // Nothing ever asks to read the clipboard.
  virtual void copy_to_clipboard(std::string_view text) { (void)text; }

  // Output that is not a screen (the usage text): kept until the run ends,
  // then written as it stands, trailing blanks included, once the terminal
  // is back to normal.
  void add_final_output(std::string_view text) { final_output_ += text; }
  const std::string& final_output() const { return final_output_; }

 private:
  std::string final_output_;
};
