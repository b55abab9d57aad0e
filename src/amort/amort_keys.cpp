#include "amort/amort_keys.h"

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/line_input.h"

namespace {

// Longer than any line the console line input accepts, so nothing is cut.
constexpr std::size_t kWholeLine = 256;

}  // namespace

std::string read_amort_word() {
  for (;;) {
    std::string word = read_console_word(kWholeLine);
    if (!word.empty()) return word;
  }
}
