// pelmora: a full-screen RPN calculator for complex numbers.

#include <unistd.h>

#include "console/console.h"
#include "console/locale_alt.h"
#include "console/pipe_keyboard.h"
#include "console/terminal.h"
#include "shell/long_options.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  // A mistyped long option (--sesion) would otherwise start a run without
  // what it asked for; it ends here, before the terminal or a file is touched.
  if (std::optional<std::string_view> unknown = first_unknown_long_option(argc, argv))
    return refuse_unknown_option(*unknown, argc > 0 && argv[0] ? argv[0] : "pelmora");
  std::unique_ptr<Keyboard> kb = open_terminal_keyboard();
  if (!kb) kb = std::make_unique<PipeKeyboard>(STDIN_FILENO, STDOUT_FILENO, true, character_set_of_locale());
  use_keyboard(std::move(kb));
  MacroTable table;
  return run_to_end(argc, argv, table);
}
