#include "shell/long_options.h"

#include "console/console.h"
#include "shell/options.h"

bool run_long_option(std::string_view argument, std::string_view program_path) {
  if (argument == "--help") {
    show_usage(program_path);
    return true;
  }
  if (argument == "--version") {
    screen().write("pelmora " PELMORA_VERSION "\n");
    return true;
  }
  return false;
}
