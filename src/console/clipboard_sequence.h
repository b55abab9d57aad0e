#pragma once
// The OSC 52 request that asks a terminal to put text on its clipboard
// (ESC ] 52 ; c ; BASE64 ESC \). Terminals that do not know it pass over it
// like any other OSC string. It only ever sets the clipboard: the form that
// would ask the terminal to read it back is never made here.

#include <string>
#include <string_view>

// RFC 4648 base64 with padding.
std::string base64(std::string_view bytes);

std::string clipboard_sequence(std::string_view text);
