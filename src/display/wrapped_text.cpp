/*
 * Breaks text into lines no wider than a width, one line of the input at a time.
 */
#include "display/wrapped_text.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool continues_a_character(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Adds one line of the text (no line end in it), broken to the width.
void add_line(std::string& out, std::string_view line, std::size_t width) {
  std::size_t column = 0;
  for (;;) {
    const std::size_t blank = line.find(' ');
    std::string_view word = line.substr(0, blank);
    // A blank joins a word to the line only if the word fits there; otherwise a line end replaces
    // it.
    if (column > 0 && column + 1 + word.size() <= width) {
      out += ' ';
      ++column;
    } else if (column > 0) {
      out += '\n';
      column = 0;
    }
    while (word.size() > width) {
      std::size_t cut = width;
      while (cut > 1 && continues_a_character(word[cut])) --cut;
      out.append(word.substr(0, cut));
      out += '\n';
      word.remove_prefix(cut);
    }
    out.append(word);
    column += word.size();
    if (blank == std::string_view::npos) return;
    line.remove_prefix(blank + 1);
  }
}

}  // namespace

std::string wrapped_at_blanks(std::string_view text, std::size_t width) {
  // A zero width returns the text unchanged.
  if (width == 0) return std::string(text);
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    add_line(out, text.substr(0, end), width);
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}
