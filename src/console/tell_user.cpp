/*
 * Writes a message, waits for one whole key and applies the chosen rule for discarding typed-ahead
 * keys.
 */
#include "console/tell_user.h"

#include "console/console.h"
#include "console/keyboard_helpers.h"

int tell_and_wait(std::string_view text, KeysAhead keys_ahead) { return tell_and_wait({text}, keys_ahead); }

int tell_and_wait(std::initializer_list<std::string_view> pieces, KeysAhead keys_ahead) {
  for (std::string_view piece : pieces) screen().write(piece);
  // Flushing before the read means no key typed earlier can answer the message.
  if (keys_ahead == KeysAhead::kDiscardBefore) flush_keyboard();
  const int key = read_whole_key();
  if (keys_ahead == KeysAhead::kDiscardAfter) flush_keyboard();
  return key;
}
