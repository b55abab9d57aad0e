/*
 * Runs one whole session: the options first, then the command loop, with the session saved however
 * the run ends. An EndOfRun thrown from anywhere inside is caught and returned as the outcome.
 * run_to_end then hands the keyboard back, keeping the text or not as that outcome says.
 */
#include "shell/program.h"

#include <cstdlib>

#include "app/command_loop.h"
#include "app/session.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "macros/macro_file_writer.h"
#include "shell/options.h"

EndOfRun run_program(const CommandLine& command_line, MacroTable& table) {
  // The static flag registers free_arrays with atexit only once, even when run_program is called
  // several times in one process.
  static bool exit_action_registered = false;
  if (!exit_action_registered) {
    std::atexit(free_arrays);
    exit_action_registered = true;
  }
  try {
    if (process_options(command_line, table) == StartDecision::kEnd) return EndOfRun{true};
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
  // keep_text is false only on the quit path.
  return EndOfRun{false};
}

int run_to_end(const CommandLine& command_line, MacroTable& table) {
  EndOfRun end = run_program(command_line, table);
  keyboard().finish(end.keep_text);
  finish_session();
  return 0;
}

EndOfRun run_program(int count, const char* const* arguments, MacroTable& table) {
  return run_program(read_command_line(count, arguments), table);
}

int run_to_end(int count, const char* const* arguments, MacroTable& table) {
  return run_to_end(read_command_line(count, arguments), table);
}
