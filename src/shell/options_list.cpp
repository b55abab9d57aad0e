/*
 * Turns main's argument array into a CommandLine. Each argument after the program path is
 * classified once by read_option into an Option whose texts are views into the argument strings
 * themselves, and callers then ask that list rather than argv. The usage text is built apart from
 * the list, from the program path alone.
 */
#include "shell/options_list.h"

#include <algorithm>

#include "app/session.h"

namespace {

// The letter is matched in either case; any other letter gives kIgnored, so "-x5" is passed over
// without an error.
OptionKind short_option_kind(char letter) {
  switch (letter) {
    case 'a':
    case 'A': return OptionKind::kSizes;
    case 'e':
    case 'E': return OptionKind::kMacroFileRun;
    case 'm':
    case 'M': return OptionKind::kMacroFile;
    case 's':
    case 'S': return OptionKind::kStackFile;
    default: return OptionKind::kIgnored;
  }
}

// The order of tests matters: --help, --version and the session options are taken before the
// length and prefix test, and a "--" argument is called unknown only after them. For example, "-e"
// has 2 characters and is kMalformed, as is "--" alone, while "-eA" is kMacroFileRun with value
// "A".
Option read_option(std::string_view argument) {
  if (argument == "--help") return {OptionKind::kHelp, argument, {}};
  if (argument == "--version") return {OptionKind::kVersion, argument, {}};
  if (is_session_option(argument)) return {OptionKind::kSession, argument, {}};
  if (argument.size() < 3 || (argument[0] != '-' && argument[0] != '/'))
    return {OptionKind::kMalformed, argument, {}};
  if (argument.starts_with("--")) return {OptionKind::kUnknownLong, argument, {}};
  // The value is everything after the letter, so "/mfile.mac" gives kMacroFile with value
  // "file.mac", still a view into the same argument.
  return {short_option_kind(argument[1]), argument, argument.substr(2)};
}

}  // namespace

// The pointer is into options and holds only while this CommandLine lives and its vector is left
// unchanged.
const Option* CommandLine::first_unknown_long_option() const {
  auto found = std::find_if(options.begin(), options.end(),
                            [](const Option& o) { return o.kind == OptionKind::kUnknownLong; });
  return found == options.end() ? nullptr : &*found;
}

CommandLine read_command_line(int count, const char* const* arguments) {
  CommandLine line;
  // With a count of 0 or a null argv[0] a fixed name is used, so the usage text still has a path
  // to show.
  line.program_path = count > 0 && arguments[0] ? arguments[0] : "pelmora";
  // A null argument is read as an empty string, which read_option makes kMalformed because it is
  // shorter than 3 characters.
  for (int i = 1; i < count; ++i) line.options.push_back(read_option(arguments[i] ? arguments[i] : ""));
  return line;
}

// The path is copied once into a std::string so that it can be joined into the USAGE line and both
// example lines.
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
