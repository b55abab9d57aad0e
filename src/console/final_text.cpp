/*
 * Puts the shown screen text and a newline before the final output, which goes through safe_text.
 */
#include "console/final_text.h"

#include "console/safe_text.h"

std::string text_left_at_end(const Screen& screen, std::string_view final_output, CharacterSet set) {
  std::string out;
  std::string shown = screen.shown_text(set);
  if (!shown.empty() || final_output.empty()) out = shown + '\n';
  out += safe_text(final_output);
  return out;
}
