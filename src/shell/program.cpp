#include "shell/program.h"

#include <cstdlib>

#include "app/command_loop.h"
#include "app/session.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "macros/macro_file_writer.h"
#include "shell/options.h"

EndOfRun run_program(int count, const char* const* arguments, MacroTable& table) {
  static bool exit_action_registered = false;
  if (!exit_action_registered) {
    std::atexit(free_arrays);
    exit_action_registered = true;
  }
  try {
    if (process_options(count, arguments, table) == StartDecision::kEnd) return EndOfRun{true};
    if (command_loop(table) == LoopEnd::kInputEnded) {
      save_session_at_end(table);
      return EndOfRun{true};
    }
    ConfirmQuitMacros(table);
    save_session_at_quit(table);
  } catch (const EndOfRun& end) {
    save_session_at_end(table);
    return end;
  }
  return EndOfRun{false};
}

int run_to_end(int count, const char* const* arguments, MacroTable& table) {
  EndOfRun end = run_program(count, arguments, table);
  keyboard().finish(end.keep_text);
  finish_session();
  return 0;
}
