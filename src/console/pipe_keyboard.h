#pragma once
// Keyboard for a standard input that is not a terminal: keys are the bytes of
// standard input. Nothing counts as typed ahead. At the end of input the run
// ends as if the user had quit without saving, and the final screen is printed
// to standard output as plain text.

#include "console/keyboard.h"

class PipeKeyboard : public Keyboard {
 public:
  int read_byte() override;
  bool key_waiting() override { return false; }
  void finish(bool keep_text) override;

 private:
  bool finished_ = false;
};
