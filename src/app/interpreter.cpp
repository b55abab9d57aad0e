#include "app/interpreter.h"

#include <new>

#include "app/command_table.h"
#include "app/division_refusal.h"
#include "app/undo_steps.h"
#include "console/tell_user.h"
#include "core/calc_state.h"

namespace {

void run_command(std::string_view text, MacroTable& table) {
  if (const PrefixForm* form = find_prefix_form(text)) {
    form->run(text);
    return;
  }
  const Command* command = find_typed_command(text);
  if (command == nullptr) return;  // no command: nothing happens
  const Complex x = stack_x();
  if (command->action.run(table) == MathOutcome::kRefusedByGuard) {
    report_division_error();
    return;
  }
  if (command->takes_x) remember_last_x(x);
}

// A command that runs out of memory is abandoned; the program goes on.
void report_out_of_memory() { tell_and_wait({"\nNot enough memory to finish the command.  ", kHitAnyKey}); }

}  // namespace

void interpret_command(std::string_view text, MacroTable& table) {
  if (calc.stack_size() < 1 || calc.memory_size() < 1) return;  // no arrays: nothing to act on
  try {
    run_command(text, table);
  } catch (const std::bad_alloc&) {
    report_out_of_memory();
  }
}
