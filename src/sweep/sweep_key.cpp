/*
 * Runs the bottom-row prompts that start a sweep. ask_sweep_key clears the row and the keys typed
 * ahead, then reads one key. It accepts the key only when it is an extended key with a macro in
 * the table. sweep_key_name gives the label used in the messages.
 */
#include "sweep/sweep_key.h"

#include <cstdio>

#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"

namespace {

void on_last_row() {
  screen().move_to(1, Screen::kRows);
  screen().clear_to_end_of_line();
}

}  // namespace

void refuse_sweep_range() {
  tell_and_wait({"\nsweep needs the start frequency in y and the stop frequency in x, in Hz:\n",
                 "both real, above 0 and not equal.  ", kHitAnyKey});
}

std::optional<KeyCode> ask_sweep_key(const MacroTable& table) {
  on_last_row();
  // Flushing stops keys typed ahead from being taken as the answer.
  flush_keyboard();
  screen().write("Hit the macro key to sweep (Esc cancels) ..");
  const int first = keyboard().read_byte();
  if (first == kEsc) return std::nullopt;
  // A nonzero first byte is an ordinary key and is refused; for an extended key the second byte is
  // the KeyCode.
  if (first != 0) {
    on_last_row();
    tell_and_wait("The macro key must be <alt>key or function key.. hit any key to continue",
                  KeysAhead::kKeep);
    return std::nullopt;
  }
  const auto key = static_cast<KeyCode>(keyboard().read_byte());
  // A negative index from FindMacro means the key holds no macro.
  if (table.FindMacro(key) < 0) {
    on_last_row();
    tell_and_wait({"No macro on ", sweep_key_name(key), " to sweep.. hit any key to continue"},
                  KeysAhead::kKeep);
    return std::nullopt;
  }
  return key;
}

std::string sweep_key_name(KeyCode key) {
  std::string name = KeyCodeToName(key);
  if (!name.empty()) return name;
  char code[8];
  // Without a name the code is shown in hex, so code 0x85 gives "key 0x85".
  std::snprintf(code, sizeof code, "0x%02X", key);
  return std::string("key ") + code;
}
