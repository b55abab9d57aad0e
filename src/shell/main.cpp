// pelmora: a full-screen RPN calculator for complex numbers.

#include "console/console.h"
#include "console/pipe_keyboard.h"
#include "console/terminal.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  std::unique_ptr<Keyboard> kb = open_terminal_keyboard();
  if (!kb) kb = std::make_unique<PipeKeyboard>();
  use_keyboard(std::move(kb));
  MacroTable table;
  return run_to_end(argc, argv, table);
}
