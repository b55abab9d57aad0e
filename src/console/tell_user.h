#pragma once
// The program's one way to tell the user something that needs no answer: a
// message that ends in a request to hit a key, then the wait for that key.
// The key comes from the keyboard itself, never from a playing macro, and an
// extended key is read whole, so that its code cannot count as the next key.

#include <initializer_list>
#include <string_view>

// The request that most messages end with.
inline constexpr std::string_view kHitAnyKey = "Hit any key to continue..";

// What happens to keys typed before the message was read: discarded before
// the wait, so that none of them answers it (the usual way); discarded after
// the wait; or kept. Each dialogue keeps the order it has always had.
enum class KeysAhead { kDiscardBefore, kDiscardAfter, kKeep };

// Writes the text at the cursor (the message with its request to hit a key),
// waits for one key and gives it: its character, or 0 for an extended key.
int tell_and_wait(std::string_view text, KeysAhead keys_ahead = KeysAhead::kDiscardBefore);
// The same for a text in pieces, written one after the other.
int tell_and_wait(std::initializer_list<std::string_view> pieces,
                  KeysAhead keys_ahead = KeysAhead::kDiscardBefore);
