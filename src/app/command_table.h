#pragma once
// The calculator's whole vocabulary. Every command word is one row of one
// table, and the row says everything about it: its group, the function it
// runs, its marks, its line for the manual, and, for a word beyond the classic
// set, what --help says of it. The interpreter looks words up here and
// nowhere else, through one index; the command loop and the unseen-frame
// check read the marks of the row it finds. Tests hold the manual and the
// help pages to the table. The four prefix forms (>n, <n, >>name, <<name),
// recognised by their first characters before any word, are a second small
// table beside it.

#include <optional>
#include <span>
#include <string_view>

#include "core/math_commands.h"
#include "macros/macro_table.h"

// The groups of the help pages, in the order the manual lists them.
enum class CommandGroup { kStack, kMath, kNetwork, kDisplay, kMemory, kFiles, kMacros, kLoan };

// What a command runs: a routine of the calculator; a routine of the macros,
// given the macro table; or a computation on the stack whose guard may refuse
// it (the interpreter then shows the refusal). Always exactly one: the
// constructors are the only ways to make one, and each takes a function,
// never a null pointer.
class CommandAction {
 public:
  using Routine = void (*)();
  using MacroRoutine = void (*)(MacroTable& table);
  using Computation = MathOutcome (*)();

  constexpr CommandAction(void (&routine)()) : kind_(Kind::kRoutine), routine_(&routine) {}
  constexpr CommandAction(void (&routine)(MacroTable& table))
      : kind_(Kind::kMacroRoutine), macro_routine_(&routine) {}
  constexpr CommandAction(MathOutcome (&computation)())
      : kind_(Kind::kComputation), computation_(&computation) {}

  // A routine always counts as done.
  MathOutcome run(MacroTable& table) const;
  constexpr bool computes() const { return kind_ == Kind::kComputation; }
  // nullptr for a routine.
  constexpr Computation computation() const { return computes() ? computation_ : nullptr; }

 private:
  enum class Kind : unsigned char { kRoutine, kMacroRoutine, kComputation };
  Kind kind_;
  union {
    Routine routine_;
    MacroRoutine macro_routine_;
    Computation computation_;
  };
};

// The marks a row may carry, joined with |.
enum class CommandMark : unsigned {
  kNone = 0,
  // Reads no key and touches no screen: a pass whose line runs nothing else
  // need not be drawn (app/unseen_frame.h).
  kQuiet = 1,
  // A line that is this word alone ends the command loop; as the command
  // character after a number (3q) it does nothing.
  kEndsLoop = 2,
  // Enter on an empty line runs it.
  kOnEmptyEnter = 4,
};

constexpr CommandMark operator|(CommandMark a, CommandMark b) {
  return static_cast<CommandMark>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// What --help says of a word beyond the classic set: its place in the list
// (from 1) and its text, a line end before each further line.
struct AdditionNote {
  int place = 0;  // 0: a word of the classic set
  std::string_view text;
};

constexpr AdditionNote addition(int place, std::string_view text) { return {place, text}; }

// A row of the table: the word, its group, what it runs, its line for the
// manual, then its marks and, for a word beyond the classic set, its note
// for --help.
struct Command {
  constexpr Command(std::string_view word, CommandGroup group, CommandAction action,
                    std::string_view description, AdditionNote addition)
      : Command(word, group, action, description, CommandMark::kNone, addition) {}
  constexpr Command(std::string_view word, CommandGroup group, CommandAction action,
                    std::string_view description, CommandMark marks = CommandMark::kNone,
                    AdditionNote addition = {})
      : word(word),
        group(group),
        description(description),
        action(action),
        takes_x(action.computes()),
        is_quiet(has(marks, CommandMark::kQuiet)),
        ends_loop(has(marks, CommandMark::kEndsLoop)),
        on_empty_enter(has(marks, CommandMark::kOnEmptyEnter)),
        kept_off_help_pages(addition.place != 0),
        addition(addition) {}

  std::string_view word;  // in lower case; typed in any case
  CommandGroup group;
  std::string_view description;  // one line, for the manual
  CommandAction action;
  // Takes x as an operand: every computation does (the math and network
  // commands), no routine does (the stack moves, the constants). lastx gives
  // back the x it found.
  bool takes_x;
  bool is_quiet;  // the marks, one by one
  bool ends_loop;
  bool on_empty_enter;
  // A word beyond the classic set: the help's Commands pages, kept as they
  // are, do not list it; the manual, the README and --help describe it.
  bool kept_off_help_pages;
  AdditionNote addition;

 private:
  static constexpr bool has(CommandMark marks, CommandMark mark) {
    return (static_cast<unsigned>(marks) & static_cast<unsigned>(mark)) != 0;
  }
};

struct PrefixForm {
  std::string_view prefix;
  // The shortest text the form applies to: ">>" alone is no file form.
  std::size_t min_length;
  // Given what follows the prefix.
  void (*run)(std::string_view argument);
  std::string_view argument;  // what follows the prefix, as the manual names it
  CommandGroup group;
  std::string_view description;
};

std::span<const Command> command_table();
// In the order they are tried.
std::span<const PrefixForm> prefix_forms();

// The row of a word already in lower case, or nullptr.
const Command* find_command(std::string_view word);
// The row of a word as typed, letters in any case, or nullptr. A text that a
// prefix form takes is no word.
const Command* find_typed_command(std::string_view text);
// The first form that applies to text, or nullptr.
const PrefixForm* find_prefix_form(std::string_view text);

// The word that an Enter on an empty line runs.
std::string_view empty_enter_word();

// Runs the computation of a word (already in lower case) and gives what came
// of it without telling the user; empty when the word names no computation.
std::optional<MathOutcome> run_math_command(std::string_view word);

// The heading of a group in the manual and the help: "Stack", "Math", ...
std::string_view group_name(CommandGroup group);
