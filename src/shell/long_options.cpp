/*
 * Handles the long options on the command line. main calls first_unknown_long_option before any
 * terminal or file is opened. When it finds a "--" word that is none of --help, --version or a
 * session option, refuse_unknown_option writes the refusal to standard error and returns the exit
 * status. run_long_option answers --help and --version: help puts the usage first and then the
 * additions text.
 */
#include "shell/long_options.h"

#include <unistd.h>
#include <string>
#include <string_view>

#include "app/session.h"
#include "console/console.h"
#include "console/write_all.h"
#include "shell/options.h"

namespace {

// What this program offers beyond the classic usage text, which stays as it
// stands for `?` and every malformed option.
constexpr std::string_view kAdditions =
    "\n"
    "Beyond the commands the help describes (man pelmora tells more):\n"
    "  eng          engineering notation: significant digits, SI prefixes (4.7k)\n"
    "               that numbers typed in eng may carry too: 4.7k or 4k7 is 4700\n"
    "  phasor       the stack entries shown, drawn as a phasor diagram\n"
    "  copy         x onto the terminal's clipboard, as text the entry line reads\n"
    "  undo         the stack and memory as before the last step that changed them\n"
    "  redo         the last step undone, again\n"
    "  lastx        push x as it was before the last command that took it\n"
    "  sweep        a macro as a function of frequency: y is the start, x the stop\n"
    "               in Hz; it asks for the macro key, plays the macro at each\n"
    "               point of a logarithmic grid with f pushed, and draws its x\n"
    "               as |H| in dB and phase (a Bode plot) with a marker: arrows,\n"
    "               PgUp/PgDn a decade, Home/End, m max, n min, 3 -3 dB, 0 0 dB,\n"
    "               p phase margin, w writes the points, Enter pushes f and H\n"
    "               RC low-pass, R = 4.7k, C = 33n, on F1: 2*pi;*i*4700*33e-9*1+inv;\n"
    "               10 Enter 1e6 Enter sweep Enter F1, then 3: the marker reads\n"
    "               f 1025.505 Hz  H (0.5, -0.5) = 0.707 @ -44.982 degrees\n"
    "               -3.01 dB  -45 deg (the corner 1/(2 pi R C) is 1026 Hz)\n"
    "               series RLC on F2 (100 ohm, 10 mH, 100 nF), 100 Enter 100e3\n"
    "               Enter sweep Enter F2, then m: 0 dB at 5036 Hz (5033 exact);\n"
    "               both macros are in examples/bode.mac\n"
    "\n"
    "Long options:\n"
    "  --session[=FILE]\n"
    "               keep the values and settings from run to run, in FILE or\n"
    "               ~/.local/state/pelmora/session\n"
    "  --help       this text\n"
    "  --version    the version\n";

}  // namespace

// Returns true only when the argument is --help or --version and its text has been sent; any other
// argument returns false and is left to the caller.
bool run_long_option(std::string_view argument, std::string_view program_path) {
  if (argument == "--help") {
    show_usage(program_path);
    // The additions go out after the usage that show_usage has just written, so the classic text
    // stays first and unchanged.
    keyboard().add_final_output(kAdditions);
    return true;
  }
  if (argument == "--version") {
    screen().write("pelmora " PELMORA_VERSION "\n");
    return true;
  }
  return false;
}

namespace {

bool is_long_option_form(std::string_view argument) {
  // The length must be above 2, so a bare "--" is not a long option, while "--x" is.
  return argument.size() > 2 && argument.starts_with("--");
}

bool is_known_long_option(std::string_view argument) {
  // Whether a "--session" form such as "--session=FILE" is accepted is decided only by
  // is_session_option.
  return argument == "--help" || argument == "--version" || is_session_option(argument);
}

}  // namespace

std::optional<std::string_view> first_unknown_long_option(int count, const char* const* arguments) {
  for (int i = 1; i < count; ++i) {
    // A null entry reads as empty, which is never long-option form. Starting at 1 skips the
    // program path. For {"pelmora", "--sesion", "--bad"} the result is "--sesion".
    std::string_view argument = arguments[i] ? arguments[i] : "";
    if (is_long_option_form(argument) && !is_known_long_option(argument)) return argument;
  }
  return std::nullopt;
}

int refuse_unknown_option(std::string_view option, std::string_view program_path) {
  constexpr int kUsageError = 2;
  std::string text = "unknown option ";
  text += option;
  text += '\n';
  text += usage_text(program_path);
  // The whole message goes to standard error in one call. It needs no terminal state, because it
  // runs before the terminal is taken.
  write_all(STDERR_FILENO, text);
  return kUsageError;
}
