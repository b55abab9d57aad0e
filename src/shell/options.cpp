#include "shell/options.h"

#include <optional>
#include <string>

#include "app/session.h"
#include "console/console.h"
#include "core/calc_state.h"
#include "core/number_scan.h"
#include "display/size_refusal_text.h"
#include "files/stack_file.h"
#include "macros/macro_file_reader.h"
#include "macros/playback.h"
#include "shell/long_options.h"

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

// The usage text is output, not a screen: it reaches the user as its lines
// stand, trailing blanks included, after the program has ended.
void show_usage(std::string_view program_path) { keyboard().add_final_output(usage_text(program_path)); }

std::string usage_text(std::string_view program_path) {
  std::string path(program_path);
  std::string text;
  text += "\n";
  text += "USAGE:  " + path + " [options] \n";
  text += "\n";
  text += "Where the options are \n";
  text += "  -eXXX        XXX is a macro file to load, first macro is run\n";
  text += "  -mXXX        XXX is a macro file to load\n";
  text += "  -sXXX        XXX is the memory/stack file to load\n";
  text += "  -aSSS:MMM    SSS:MMM is the stack:memory size to use\n";
  text += "\n";
  text += "Notes: 1) The -a option is ignored if the -s option is used.\n";
  text += "       2) If both the -e and -m options are used, the second one is ignored.\n";
  text += "       3) The order of options does not matter with the exception of 2) above.\n";
  text += "\n";
  text += "EXAMPLES\n";
  text += "\n";
  text += " The following loads macros from file MyMacros.mac and stack and memory\n";
  text += " from file MyData, then runs the first macro in MyMacros.mac\n";
  text += path + " -eMyMacros.mac -sMyData\n";
  text += "\n";
  text += " The following loads macros from file MyMacros.mac, sets the stack size to 20\n";
  text += " and the memory size to 50\n";
  text += path + " -mMyMacros.mac -a20:50\n";
  text += "\n";
  text += "To get more help run the program without options then use help.\n";
  return text;
}

StartDecision process_options(int count, const char* const* arguments, MacroTable& table) {
  free_arrays();
  OptionState st;
  std::string_view program_path = count > 0 && arguments[0] ? arguments[0] : "pelmora";
  for (int i = 1; i < count; ++i) {
    std::string_view arg = arguments[i] ? arguments[i] : "";
    if (run_long_option(arg, program_path)) return StartDecision::kEnd;
    if (is_session_option(arg)) {
      st.session_option = arg;
      continue;
    }
    if (arg.size() < 3 || (arg[0] != '-' && arg[0] != '/')) {
      show_usage(program_path);
      return StartDecision::kEnd;
    }
    std::string_view value = arg.substr(2);
    switch (arg[1]) {
      case 'a':
      case 'A':
        if (!option_sizes(value, st)) return StartDecision::kEnd;
        break;
      case 'e':
      case 'E': option_macro_file(value, true, st, table); break;
      case 'm':
      case 'M': option_macro_file(value, false, st, table); break;
      case 's':
      case 'S': option_stack_file(value, st); break;
      default: break;  // unknown options are ignored
    }
  }
  if (!st.session_option.empty())
    start_session(st.session_option, {values_set_by_options(), st.macros_loaded}, table);
  return allocate_default_arrays() ? StartDecision::kRun : StartDecision::kEnd;
}
