#pragma once
// The command line, read once: the program's path and every argument after
// it, in order, each with what it asks for. Start-up, the refusal of an
// unknown long option and --help read this list; nothing else reads argv.

#include <string>
#include <string_view>
#include <vector>

enum class OptionKind {
  kSizes,         // -aSSS:MMM
  kMacroFileRun,  // -eFILE: load, then run the first macro
  kMacroFile,     // -mFILE
  kStackFile,     // -sFILE
  kIgnored,       // "-" or "/", another letter and more: ignored without a message
  kMalformed,     // no leading "-" or "/", or shorter than 3 characters: the usage text
  kSession,       // --session or --session=FILE
  kHelp,          // --help
  kVersion,       // --version
  kUnknownLong,   // "--" and a word that is none of ours: the run is refused
};

struct Option {
  OptionKind kind;
  std::string_view text;   // the argument as given
  std::string_view value;  // for the short options, the text from the third character on
};

// The texts are the arguments' own: the list lives no longer than they do.
struct CommandLine {
  std::string_view program_path;  // "pelmora" when the system passes none
  std::vector<Option> options;

  // The first long option that is none of ours, or nullptr.
  const Option* first_unknown_long_option() const;
};

// The short options and `?` keep their classic meaning (a short option's
// letter in either case, "/" for "-"); "--" alone is malformed.
CommandLine read_command_line(int count, const char* const* arguments);

// The classic usage text for the program path, every line ended, trailing
// blanks included.
std::string usage_text(std::string_view program_path);
