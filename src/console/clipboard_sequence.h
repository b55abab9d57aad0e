#pragma once
// The OSC 52 requests that ask a terminal to put text on its clipboard
// (ESC ] 52 ; c ; BASE64 ESC \) and on its primary selection (the same with
// p), which is what xterm's Shift-Insert and every X terminal's middle button
// paste. Two requests of one letter each, not one naming both (cp): some
// terminals read only the first letter, some drop a request of several.
// Terminals that do not know OSC 52 pass over it like any other OSC string;
// those without a primary selection take the second as the clipboard again.
// It only ever sets: the form that would ask the terminal to read the
// selections back is never made here.

#include <string>
#include <string_view>

// RFC 4648 base64 with padding.
std::string base64(std::string_view bytes);

std::string clipboard_sequence(std::string_view text);
