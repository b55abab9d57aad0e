#pragma once
// Turns raw macro source text into a stored body.
//
// Outside comments only the printable characters '!' to '~' are kept, and ';'
// becomes a newline, which stands for Enter. A comment runs from a '$' to the
// next '$'; both '$' and everything between them are kept unchanged. A comment
// still open at the end simply runs to the end of the body.

#include "macros/chunk_buffer.h"
#include "macros/tmacro.h"

// Stores into macro the body made from characters start to end - 1 of source
// and sets its position to 0. Places past the end of source's text are not
// part of the range, so they never end up inside an open comment. The number of characters stored (the new
// length); 0 means no macro was made, also when memory ran out, which is reported with "not enough memory to
// make new TMacro" on its own line.
int NormaliseBody(TMacro& macro, const ChunkBuffer& source, int start, int end);
