// Command-line options, acted on from left to right, and the usage text.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "session.h"
#include "shell/program.h"

namespace {

// Options passed to the session, and the stack and memory sizes expected after startup.
struct SizeCase {
  std::vector<std::string> options;
  int stack_size;
  int memory_size;
};

// The last -a option decides: a malformed one restores the defaults 10:100, even after a valid
// one, as the "-a20:50", "-a20" row shows. Blanks after -a and after the colon are accepted, and a
// blank before the colon is not. "/A" works like "-a", trailing text after the sizes is ignored,
// an unknown option does not stop later ones, and 4095 is accepted.
TEST(Options, SizesFollowTheLastValidOption) {
  const SizeCase cases[] = {
      {{}, 10, 100},
      {{"-a20:50"}, 20, 50},
      {{"-a20:50", "-a30:60"}, 30, 60},
      {{"-a20"}, 10, 100},
      {{"-a20,50"}, 10, 100},
      {{"-a20 :50"}, 10, 100},
      {{"-a 20: 50"}, 20, 50},
      {{"-a20:50", "-a20"}, 10, 100},
      {{"/A7:8"}, 7, 8},
      {{"-xfoo", "-a3:4"}, 3, 4},
      {{"-a4095:4095"}, 4095, 4095},
      {{"-a5:6junk"}, 5, 6},
  };
  for (const SizeCase& c : cases) {
    Session s(c.options);
    s.run();
    EXPECT_EQ(calc.stack_size(), c.stack_size) << ::testing::PrintToString(c.options);
    EXPECT_EQ(calc.memory_size(), c.memory_size) << ::testing::PrintToString(c.options);
    // Freshly sized stack and memory start with every entry zero.
    for (const Complex& v : calc.stack) EXPECT_EQ(v, Complex(0, 0));
    for (const Complex& v : calc.memory) EXPECT_EQ(v, Complex(0, 0));
  }
}

// A keyboard that, when the program ends, hands the screen text and the output
// left for after the end to stderr so a death test can read them.
class ScreenToStderr : public ScriptKeyboard {
 public:
  // The << >> and [[ ]] markers let the death-test regex separate the screen text from the output
  // left for after the end.
  void finish(bool) override {
    std::cerr << "<<" << screen().text() << ">>[[" << final_output() << "]]" << std::flush;
  }
};

// Runs the program in the death-test child with the given options. argv[0] is the program name,
// and the pointers stay valid because options outlives the call.
void run_with_options(std::vector<std::string> options) {
  reset_calc_state();
  use_keyboard(std::make_unique<ScreenToStderr>());
  std::vector<const char*> argv{"./pelmora"};
  for (const std::string& o : options) argv.push_back(o.c_str());
  MacroTable table;
  // Every case here ends the run before the command loop, as main would end it.
  std::exit(run_to_end(static_cast<int>(argv.size()), argv.data(), table));
}

// Expected usage text, character for character, trailing blanks included.
constexpr const char* kUsage =
    "\n"
    "USAGE:  ./pelmora [options] \n"
    "\n"
    "Where the options are \n"
    "  -eXXX        XXX is a macro file to load, first macro is run\n"
    "  -mXXX        XXX is a macro file to load\n"
    "  -sXXX        XXX is the memory/stack file to load\n"
    "  -aSSS:MMM    SSS:MMM is the stack:memory size to use\n"
    "\n"
    "Notes: 1) The -a option is ignored if the -s option is used.\n"
    "       2) If both the -e and -m options are used, the second one is ignored.\n"
    "       3) The order of options does not matter with the exception of 2) above.\n"
    "\n"
    "EXAMPLES\n"
    "\n"
    " The following loads macros from file MyMacros.mac and stack and memory\n"
    " from file MyData, then runs the first macro in MyMacros.mac\n"
    "./pelmora -eMyMacros.mac -sMyData\n"
    "\n"
    " The following loads macros from file MyMacros.mac, sets the stack size to 20\n"
    " and the memory size to 50\n"
    "./pelmora -mMyMacros.mac -a20:50\n"
    "\n"
    "To get more help run the program without options then use help.\n";

// Backslash-escapes each regex metacharacter so the text matches literally, e.g. "(x)" becomes
// "\(x\)".
std::string quoted_for_regex(std::string text) {
  std::string out;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

TEST(OptionsDeathTest, MalformedArgumentsPrintTheUsageTextAndExitZero) {
  // The usage text is output, not a screen: it leaves the screen blank and
  // keeps its trailing blanks.
  const std::string usage = "<<>>\\[\\[" + quoted_for_regex(kUsage) + "\\]\\]";
  // Cases: -e with no file name, a bare "?", a plain word, a non-option argument after a valid
  // option, and an option that does not start the argument.
  const std::vector<std::vector<std::string>> cases = {
      {"-e"}, {"?"}, {"ab"}, {"-a20:50", "file"}, {"x-a1:2"}};
  for (const auto& options : cases) {
    EXPECT_EXIT(run_with_options(options), ::testing::ExitedWithCode(0), usage)
        << ::testing::PrintToString(options);
  }
}

TEST(OptionsDeathTest, HelpPrintsTheUsageTextThenWhatGoesBeyondIt) {
  // The usage text, then a further section. The ".*" parts leave the wording of each description
  // open.
  const std::string help = "<<>>\\[\\[" + quoted_for_regex(kUsage) +
                           "\nBeyond the commands the help describes \\(man pelmora tells more\\):\n"
                           "  eng .*  phasor .*  copy .*  undo .*  redo .*  lastx .*\nLong options:\n"
                           "  --session.*  --help       this text\n  --version    the version\n\\]\\]";
  EXPECT_EXIT(run_with_options({"--help"}), ::testing::ExitedWithCode(0), help);
}

TEST(OptionsDeathTest, VersionPrintsTheVersion) {
  // Only the version line on the screen is matched, as three dot-separated numbers.
  EXPECT_EXIT(run_with_options({"--version"}), ::testing::ExitedWithCode(0),
              "<<pelmora [0-9]+\\.[0-9]+\\.[0-9]+>>");
}

TEST(OptionsDeathTest, ImpossibleSizesReportAndExitZero) {
  // The first screen line differs by which size was refused: the stack (0 or 4096) or the memory
  // (-1). Both cases exit with code 0.
  EXPECT_EXIT(run_with_options({"-a0:50"}), ::testing::ExitedWithCode(0),
              "<<   ccc\nCannot allocate enough memory for StackSize:MemSize = 0:50>>");
  EXPECT_EXIT(run_with_options({"-a20:-1"}), ::testing::ExitedWithCode(0),
              "<<   mmm\nCannot allocate enough memory for StackSize:MemSize = 20:-1>>");
  EXPECT_EXIT(run_with_options({"-a4096:10"}), ::testing::ExitedWithCode(0),
              "<<   ccc\nCannot allocate enough memory for StackSize:MemSize = 4096:10>>");
}

}  // namespace
