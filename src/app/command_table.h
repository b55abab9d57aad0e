#pragma once
// The calculator's whole vocabulary. Every command word is one entry of one
// table, and the entry says everything about it: its group, its line for the
// manual, what runs, whether lastx keeps its operand, whether a line of it
// alone ends the command loop or an empty Enter runs it, whether a pass that
// runs only it may go undrawn, and whether the help's Commands pages list it.
// The interpreter looks words up here and nowhere else; tests hold the manual
// and the help pages to the table. The four prefix forms (>n, <n, >>name,
// <<name), recognised by their first characters before any word, are a
// second small table beside it.

#include <optional>
#include <span>
#include <string_view>

#include "core/math_commands.h"
#include "macros/macro_table.h"

// The groups of the help pages, in the order the manual lists them.
enum class CommandGroup { kStack, kMath, kNetwork, kDisplay, kMemory, kFiles, kMacros, kLoan };

// What a command runs: a routine of the calculator, given the macro table, or
// a computation whose guard may refuse it (the interpreter then shows the
// refusal). Always exactly one: the two constructors are the only ways to
// make one, and each takes a function, never a null pointer.
class CommandAction {
 public:
  using Routine = void (*)(MacroTable& table);
  using Computation = MathOutcome (*)();

  constexpr CommandAction(void (&routine)(MacroTable& table)) : routine_(&routine) {}
  constexpr CommandAction(MathOutcome (&computation)()) : computation_(&computation) {}

  // A routine always counts as done.
  MathOutcome run(MacroTable& table) const;
  // nullptr for a routine.
  Computation computation() const { return computation_; }

 private:
  Routine routine_ = nullptr;
  Computation computation_ = nullptr;
};

struct Command {
  std::string_view word;  // in lower case; typed in any case
  CommandGroup group;
  std::string_view description;  // one line, for the manual
  CommandAction action;
  // Takes x as an operand (the math and network commands, not the stack
  // moves nor the constants): lastx gives back the x it found.
  bool takes_x = false;
  // Reads no key and touches no screen: a pass whose line runs nothing else
  // need not be drawn (app/unseen_frame.h).
  bool is_quiet = false;
  // A line that is this word alone ends the command loop; as the command
  // character after a number (3q) it does nothing.
  bool ends_loop = false;
  // Enter on an empty line runs it.
  bool on_empty_enter = false;
  // A word beyond the classic set: the help's Commands pages, kept as they
  // are, do not list it; the manual, the README and --help describe it.
  bool kept_off_help_pages = false;

  // The table's rows are written as act(...).quiet() and the like.
  constexpr Command quiet() const { return with(&Command::is_quiet); }
  constexpr Command ending_the_loop() const { return with(&Command::ends_loop); }
  constexpr Command run_by_empty_enter() const { return with(&Command::on_empty_enter); }
  constexpr Command addition() const { return with(&Command::kept_off_help_pages); }

 private:
  constexpr Command with(bool Command::*flag) const {
    Command c = *this;
    c.*flag = true;
    return c;
  }
};

struct PrefixForm {
  std::string_view prefix;
  // The shortest text the form applies to: ">>" alone is no file form.
  std::size_t min_length;
  // Given the whole text, prefix included.
  void (*run)(std::string_view text);
  std::string_view argument;  // what follows the prefix, as the manual names it
  CommandGroup group;
  std::string_view description;
};

std::span<const Command> command_table();
// In the order they are tried.
std::span<const PrefixForm> prefix_forms();

// The entry of a word already in lower case, or nullptr.
const Command* find_command(std::string_view word);
// The entry of a word as typed, letters in any case, or nullptr.
const Command* find_typed_command(std::string_view text);
// The first form that applies to text, or nullptr.
const PrefixForm* find_prefix_form(std::string_view text);

// The word that an Enter on an empty line runs.
std::string_view empty_enter_word();
// True when text, as typed, is a word whose line ends the command loop.
bool ends_command_loop(std::string_view text);
// True when text, run as a command, reads no key and touches no screen.
bool is_quiet_command(std::string_view text);

// Runs the computation of a word (already in lower case) and gives what came
// of it without telling the user; empty when the word names no computation.
std::optional<MathOutcome> run_math_command(std::string_view word);

// The heading of a group in the manual and the help: "Stack", "Math", ...
std::string_view group_name(CommandGroup group);
