#pragma once
// Turns raw macro source text into a stored body.
//
// Outside comments only the printable characters '!' to '~' are kept, and ';'
// becomes a newline, which stands for Enter. A comment runs from a '$' to the
// next '$'; both '$' and everything between them are kept unchanged. A comment
// still open at the end simply runs to the end of the body.

#include <optional>
#include <string_view>

#include "macros/chunk_buffer.h"
#include "macros/tmacro.h"

// Stores into macro the body made from characters start to end - 1 of source
// and sets its position to 0. Places past the end of source's text are not
// part of the range, so they never end up inside an open comment. Gives the
// number of characters stored (the new length), where 0 means the body is
// empty and no macro was made; nothing when memory for the body ran out, and
// then macro is left as it was.
std::optional<int> NormaliseBody(TMacro& macro, const ChunkBuffer& source, int start, int end);

// What the screen shows when memory for a body ran out, on its own line.
inline constexpr std::string_view kNoMemoryForMacro = "not enough memory to make new TMacro\n";
