#include "shell/options.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/session.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "core/number_scan.h"
#include "display/size_refusal_text.h"
#include "files/stack_file.h"
#include "macros/macro_file_reader.h"
#include "macros/playback.h"
#include "shell/long_options.h"
#include "shell/options_list.h"

namespace {

struct OptionState {
  bool stack_file_seen = false;
  bool macro_option_used = false;
  bool macros_loaded = false;
  std::string_view session_option;  // empty unless --session is given
};

// The two numbers of "SSS:MMM"; the colon must follow the first number directly.
bool read_sizes(std::string_view value, int& stack_entries, int& memory_registers) {
  IntScanResult s = scan_int(value, 0);
  if (!s.ok || s.end >= value.size() || value[s.end] != ':') return false;
  IntScanResult m = scan_int(value, s.end + 1);
  if (!m.ok) return false;
  stack_entries = static_cast<int>(s.value);
  memory_registers = static_cast<int>(m.value);
  return true;
}

// False when the sizes cannot be had: the run ends after the message.
bool option_sizes(std::string_view value, const OptionState& st) {
  if (st.stack_file_seen) return true;
  int s = 0, m = 0;
  if (!read_sizes(value, s, m)) {
    free_arrays();  // the default sizes apply unless a later option sets sizes
    return true;
  }
  if (!allocate_arrays(s, m)) {
    if (std::optional<SizeRefusal> refusal = array_size_refusal(s, m)) write_size_refusal(*refusal);
    screen().write("Cannot allocate enough memory for StackSize:MemSize = ");
    screen().write(value);
    screen().write("\n");
    return false;
  }
  return true;
}

void option_macro_file(std::string_view value, bool start_first, OptionState& st, MacroTable& table) {
  if (st.macro_option_used) return;
  st.macros_loaded = LoadMacroFileOutcome(table, value) == MacroFileLoad::kLoaded;
  if (start_first) StartMacro(table, table.count > 0 ? table.keys[0] : 0);
  st.macro_option_used = true;
}

// Every -s loads its file. The loader keeps the arrays when a file's sizes
// cannot be had; at start-up they are released instead, so that the default
// sizes follow.
void option_stack_file(std::string_view value, OptionState& st) {
  st.stack_file_seen = true;
  if (load_stack_memory_file_outcome(calc.values(), value) == StackFileLoad::kSizesUnavailable) free_arrays();
}

// Only -a and -s make the arrays, and each drops them again when its sizes
// cannot be had: arrays there mean that an option did set the values.
bool values_set_by_options() { return calc.stack_size() != 0 && calc.memory_size() != 0; }

bool allocate_default_arrays() {
  if (calc.stack_size() != 0 && calc.memory_size() != 0) return true;
  if (allocate_arrays(10, 100)) return true;
  screen().write("XXXCannot allocate enough memory for StackSize:MemSize = 10:100\n");
  return false;
}

}  // namespace

StartDecision process_options(const CommandLine& command_line, MacroTable& table) {
  free_arrays();
  OptionState st;
  for (const Option& option : command_line.options) {
    switch (option.kind) {
      case OptionKind::kHelp:
        keyboard().add_final_output(help_text(command_line.program_path));
        return StartDecision::kEnd;
      case OptionKind::kVersion: screen().write(version_text()); return StartDecision::kEnd;
      case OptionKind::kSession: st.session_option = option.text; break;
      // The usage text is output, not a screen: it reaches the user as its
      // lines stand, after the program has ended.
      case OptionKind::kMalformed:
        keyboard().add_final_output(usage_text(command_line.program_path));
        return StartDecision::kEnd;
      case OptionKind::kSizes:
        if (!option_sizes(option.value, st)) return StartDecision::kEnd;
        break;
      case OptionKind::kMacroFileRun: option_macro_file(option.value, true, st, table); break;
      case OptionKind::kMacroFile: option_macro_file(option.value, false, st, table); break;
      case OptionKind::kStackFile: option_stack_file(option.value, st); break;
      // An unknown long option ends the program before it starts; a run
      // that gets here anyway ignores it with the other unknown letters.
      case OptionKind::kUnknownLong:
      case OptionKind::kIgnored: break;
    }
  }
  if (!st.session_option.empty())
    start_session(st.session_option, {values_set_by_options(), st.macros_loaded}, table);
  return allocate_default_arrays() ? StartDecision::kRun : StartDecision::kEnd;
}
