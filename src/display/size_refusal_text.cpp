/*
 * Writes the refusal line for the stack or the memory.
 */
#include "display/size_refusal_text.h"

#include "console/console.h"

void write_size_refusal(SizeRefusal refusal) {
  screen().write(refusal == SizeRefusal::kStack ? "   ccc\n" : "   mmm\n");
}
