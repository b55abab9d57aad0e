#pragma once
// Text laid out in lines of a width, broken at blanks, for messages longer
// than the screen is wide: the screen would break them at its edge, inside
// a word.

#include <cstddef>
#include <string>
#include <string_view>

// The text with a line end in place of each blank whose next word would
// reach past the width. The line ends it holds stay; a word longer than the
// width is cut at it, between UTF-8 characters. Widths count bytes, which
// is never fewer than the characters shown.
std::string wrapped_at_blanks(std::string_view text, std::size_t width);
