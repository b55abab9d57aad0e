#pragma once
// The calculator's whole vocabulary. Every command word is one entry of one
// table: the interpreter looks words up here and nowhere else, the manual
// lists every entry under its group (a test holds the two together), and
// undo reads what each entry changes. The four prefix forms (>n, <n, >>name,
// <<name), recognised by their first characters before any word, are a
// second small table beside it.

#include <optional>
#include <span>
#include <string_view>

#include "core/math_commands.h"
#include "macros/macro_table.h"

// The groups of the help pages, in the order the manual lists them.
enum class CommandGroup { kStack, kMath, kNetwork, kDisplay, kMemory, kFiles, kMacros, kLoan };

// What a command may change, for undo.
enum class CommandEffect {
  kValues,    // the stack or the memory (a setting perhaps too)
  kSettings,  // only display settings or the macro speed
  kNothing,   // neither: help, screens of their own, files written, macros
};

struct Command {
  std::string_view word;  // in lower case; typed in any case
  // What runs: a routine of the calculator, given the macro table, or a
  // computation whose guard may refuse it (the interpreter then shows the
  // refusal). Exactly one of the two is set.
  void (*run)(MacroTable& table);
  MathOutcome (*compute)();
  CommandEffect effect;
  CommandGroup group;
  std::string_view description;  // one line, for the manual
  // Takes x as an operand (the math and network commands, not the stack
  // moves nor the constants): lastx gives back the x it found.
  bool takes_x = false;
};

struct PrefixForm {
  std::string_view prefix;
  // The shortest text the form applies to: ">>" alone is no file form.
  std::size_t min_length;
  // Given the whole text, prefix included.
  void (*run)(std::string_view text);
  std::string_view argument;  // what follows the prefix, as the manual names it
  CommandEffect effect;
  CommandGroup group;
  std::string_view description;
};

std::span<const Command> command_table();
// In the order they are tried.
std::span<const PrefixForm> prefix_forms();

// The entry of a word already in lower case, or nullptr.
const Command* find_command(std::string_view word);
// The first form that applies to text, or nullptr.
const PrefixForm* find_prefix_form(std::string_view text);

// Runs the computation of a word (already in lower case) and gives what came
// of it without telling the user; empty when the word names no computation.
std::optional<MathOutcome> run_math_command(std::string_view word);

// The heading of a group in the manual and the help: "Stack", "Math", ...
std::string_view group_name(CommandGroup group);
