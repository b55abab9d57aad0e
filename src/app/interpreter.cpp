/*
 * Runs one command text. A prefix form runs on the text after its prefix; otherwise a command word
 * that is found runs its action. A guarded refusal shows the division refusal, and running out of
 * memory is told while the program goes on.
 */
#include "app/interpreter.h"

#include <new>

#include "app/division_refusal.h"
#include "app/undo_steps.h"
#include "console/tell_user.h"
#include "core/calc_state.h"

namespace {

void run_command(const Command& command, MacroTable& table) {
  // x is read before the action runs, so last x gets the value that the command consumed.
  const Complex x = stack_x();
  if (command.action.run(table) == MathOutcome::kRefusedByGuard) {
    report_division_error();
    return;
  }
  if (command.takes_x) remember_last_x(x);
}

// A command that runs out of memory is abandoned; the program goes on.
void report_out_of_memory() { tell_and_wait({"\nNot enough memory to finish the command.  ", kHitAnyKey}); }

}  // namespace

const Command* interpret_command(std::string_view text, MacroTable& table) {
  const PrefixForm* form = find_prefix_form(text);
  const Command* command = form == nullptr ? find_typed_command(text) : nullptr;
  if (calc.stack_size() < 1 || calc.memory_size() < 1) return command;  // no arrays: nothing to act on
  try {
    if (form != nullptr)
      form->run(text.substr(form->prefix.size()));
    else if (command != nullptr)
      run_command(*command, table);
  } catch (const std::bad_alloc&) {
    report_out_of_memory();
  }
  return command;
}
