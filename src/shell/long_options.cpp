#include "shell/long_options.h"

#include <string_view>

#include "console/console.h"
#include "shell/options.h"

namespace {

// What this program offers beyond the classic usage text, which stays as it
// stands for `?` and every malformed option.
constexpr std::string_view kAdditions =
    "\n"
    "Beyond the commands the help describes (man pelmora tells more):\n"
    "  eng          engineering notation: significant digits, SI prefixes (4.7k)\n"
    "  phasor       the stack entries shown, drawn as a phasor diagram\n"
    "  copy         x onto the terminal's clipboard, as text the entry line reads\n"
    "\n"
    "Long options:\n"
    "  --help       this text\n"
    "  --version    the version\n";

}  // namespace

bool run_long_option(std::string_view argument, std::string_view program_path) {
  if (argument == "--help") {
    show_usage(program_path);
    keyboard().add_final_output(kAdditions);
    return true;
  }
  if (argument == "--version") {
    screen().write("pelmora " PELMORA_VERSION "\n");
    return true;
  }
  return false;
}
