#include "app/interpreter.h"

#include <cmath>
#include <new>
#include <string>
#include <unordered_map>

#include "amort/amort_command.h"
#include "app/copy_command.h"
#include "app/division_refusal.h"
#include "app/phasor_command.h"
#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "core/calc_state.h"
#include "core/math_commands.h"
#include "display/number_format.h"
#include "files/stack_file.h"
#include "help/help_browser.h"
#include "macros/listing.h"
#include "macros/load_macros_command.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_writer.h"
#include "macros/playback.h"
#include "macros/recording.h"

namespace {

std::string lower_case_word(std::string_view text) {
  std::string word(text);
  for (char& c : word) c = static_cast<char>(to_lower_ascii(c));
  return word;
}

void replace_x(Complex v) { stack_x() = v; }

void exchange_x_y() {
  if (calc.stack_size < 2) return;  // no y to exchange with
  std::swap(calc.stack[0], calc.stack[1]);
}

void set_stack_size_from_x() {
  int n = integer_from_x();
  if (n < 1) return;
  resize_stack(n);
  stack_drop_x();
}

void set_memory_size_from_x() {
  int n = integer_from_x();
  if (n < 1) return;
  resize_memory(n);
  stack_drop_x();
}

void set_stack_display_size_from_x() {
  int n = integer_from_x();
  if (n >= 1) calc.stack_display_size = n;
  stack_drop_x();
}

void push_real(double v) { stack_push({v, 0.0}); }

struct Command {
  std::string_view word;
  void (*run)(MacroTable& table);
};

// The calculator's own command words; the math commands have their own table.
const Command kCommands[] = {
    {"up", [](MacroTable&) { stack_push(stack_x()); }},
    {"down", [](MacroTable&) { stack_drop_x(); }},
    {"fastmacro", [](MacroTable&) { calc.slow_macros = false; }},
    {"slowmacro", [](MacroTable&) { calc.slow_macros = true; }},
    {"loadmacros", [](MacroTable& t) { LoadMacrosCommand(t); }},
    {"savemacros", [](MacroTable& t) { AskSaveMacroFile(t); }},
    {"d", [](MacroTable&) { calc.angle_mode = AngleMode::kDegrees; }},
    {"r", [](MacroTable&) { calc.angle_mode = AngleMode::kRadians; }},
    {"p", [](MacroTable&) { calc.angle_mode = AngleMode::kPiUnits; }},
    {"j", [](MacroTable&) { stack_push(kImaginaryUnit); }},
    {"i", [](MacroTable&) { stack_push(kImaginaryUnit); }},
    {"h", [](MacroTable&) { show_help_browser(); }},
    {"?", [](MacroTable&) { show_help_browser(); }},
    {"cs", [](MacroTable&) { replace_x(-stack_x()); }},
    {"pi", [](MacroTable&) { push_real(kPi); }},
    {"swap",
     [](MacroTable&) {
       replace_x({stack_x().imag(), stack_x().real()});
     }},
    {"xy", [](MacroTable&) { exchange_x_y(); }},
    {"dr",
     [](MacroTable&) {
       replace_x({stack_x().real() * kPi / 180.0, stack_x().imag() * kPi / 180.0});
     }},
    {"rd",
     [](MacroTable&) {
       replace_x({stack_x().real() * 180.0 / kPi, stack_x().imag() * 180.0 / kPi});
     }},
    {"clearmemory", [](MacroTable&) { clear_memory(); }},
    {"clearstack", [](MacroTable&) { clear_stack(); }},
    {"clearall",
     [](MacroTable&) {
       clear_memory();
       clear_stack();
     }},
    {"conj", [](MacroTable&) { replace_x(std::conj(stack_x())); }},
    {"re",
     [](MacroTable&) {
       replace_x({stack_x().real(), 0.0});
     }},
    {"im",
     [](MacroTable&) {
       replace_x({stack_x().imag(), 0.0});
     }},
    {"arg",
     [](MacroTable&) {
       replace_x({principal_argument(stack_x()), 0.0});
     }},
    {"argd",
     [](MacroTable&) {
       replace_x({180.0 * principal_argument(stack_x()) / kPi, 0.0});
     }},
    {"argp",
     [](MacroTable&) {
       replace_x({principal_argument(stack_x()) / kPi, 0.0});
     }},
    {"abs",
     [](MacroTable&) {
       replace_x({std::hypot(stack_x().real(), stack_x().imag()), 0.0});
     }},
    {"setprecision",
     [](MacroTable&) {
       set_precision_from_x();
       stack_drop_x();
     }},
    {"getprecision", [](MacroTable&) { push_real(calc.precision); }},
    {"setstacksize", [](MacroTable&) { set_stack_size_from_x(); }},
    {"getstacksize", [](MacroTable&) { push_real(calc.stack_size); }},
    {"setmemorysize", [](MacroTable&) { set_memory_size_from_x(); }},
    {"getmemorysize", [](MacroTable&) { push_real(calc.memory_size); }},
    {"setstackdisplaysize", [](MacroTable&) { set_stack_display_size_from_x(); }},
    {"getstackdisplaysize", [](MacroTable&) { push_real(calc.stack_display_size); }},
    {"fix", [](MacroTable&) { calc.number_format = NumberFormat::kFixed; }},
    {"sci", [](MacroTable&) { calc.number_format = NumberFormat::kScientific; }},
    {"gen", [](MacroTable&) { calc.number_format = NumberFormat::kGeneral; }},
    {"comp", [](MacroTable&) { calc.show_complex = true; }},
    {"real", [](MacroTable&) { calc.show_complex = false; }},
    {"memp", [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kPolar; }},
    {"memc", [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kCartesian; }},
    {"memb", [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kBoth; }},
    {"memh", [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kHidden; }},
    {"showmacros", [](MacroTable& t) { ShowMacros(t); }},
    {"recordmacro", [](MacroTable& t) { RecordMacroCommand(t); }},
    {"amort", [](MacroTable&) { run_amort_command(); }},
    {"q", [](MacroTable&) {}},  // the command loop ends on it
    // Beyond the classic words: engineering notation, the phasor diagram, copy.
    {"eng", [](MacroTable&) { calc.number_format = NumberFormat::kEngineering; }},
    {"phasor", [](MacroTable&) { show_phasor_diagram(shown_stack_entries(calc), current_number_style()); }},
    {"copy", [](MacroTable&) { copy_x_to_clipboard(stack_x()); }},
};

using CommandRun = void (*)(MacroTable& table);

// The command word's action, or nullptr; a lookup costs the same for every word.
CommandRun find_command(std::string_view word) {
  static const std::unordered_map<std::string_view, CommandRun> by_word = [] {
    std::unordered_map<std::string_view, CommandRun> map;
    for (const Command& c : kCommands) map.emplace(c.word, c.run);
    return map;
  }();
  auto found = by_word.find(word);
  return found == by_word.end() ? nullptr : found->second;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The four forms recognised by their first characters.
bool run_prefix_form(std::string_view text) {
  if (starts_with(text, ">>") && text.size() > 2) {
    save_stack_memory_file(text.substr(2));
    return true;
  }
  if (starts_with(text, "<<") && text.size() > 2) {
    load_stack_memory_file(text.substr(2));
    return true;
  }
  if (starts_with(text, "<")) {
    recall_memory(text);
    return true;
  }
  if (starts_with(text, ">")) {
    store_memory(text);
    return true;
  }
  return false;
}

void run_command(std::string_view text, MacroTable& table) {
  if (run_prefix_form(text)) return;
  std::string word = lower_case_word(text);
  if (CommandRun run = find_command(word)) {
    run(table);
    return;
  }
  if (run_math_command(word) == MathOutcome::kRefusedByGuard) report_division_error();
}

// A command that runs out of memory is abandoned; the program goes on.
void report_out_of_memory() {
  screen().write("\nNot enough memory to finish the command.  Hit any key to continue..");
  wait_key();
}

}  // namespace

void interpret_command(std::string_view text, MacroTable& table) {
  if (calc.stack_size < 1 || calc.memory_size < 1) return;  // no arrays: nothing to act on
  try {
    run_command(text, table);
  } catch (const std::bad_alloc&) {
    report_out_of_memory();
  }
}
