#include "shell/program.h"

#include <cstdlib>

#include "core/calc_state.h"
#include "app/command_loop.h"
#include "macros/macro_file_writer.h"
#include "shell/options.h"

int run_program(int count, const char* const* arguments, MacroTable& table) {
  static bool exit_action_registered = false;
  if (!exit_action_registered) {
    std::atexit(free_arrays);
    exit_action_registered = true;
  }
  process_options(count, arguments, table);
  command_loop(table);
  ConfirmQuitMacros(table);
  return 0;
}
