// Messages broken into lines at blanks: never inside a word unless the word
// is wider than a line, and then never inside a UTF-8 character.

#include "display/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WrappedAtBlanks, BreaksAtTheLastBlankThatFits) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"", 10, ""},
      {"short", 10, "short"},
      {"one two three", 7, "one two\nthree"},
      {"one two three", 8, "one two\nthree"},
      {"one two three", 13, "one two three"},
      {"one two three", 12, "one two\nthree"},
      {"a line\nthen one more line", 9, "a line\nthen one\nmore line"},
      {"abcdefghij xy", 4, "abcd\nefgh\nij\nxy"},
      {"ab abcdefghij", 4, "ab\nabcd\nefgh\nij"},
      {"two  blanks", 20, "two  blanks"},
      // "é" is two bytes: the cut goes before it, not between them.
      {"abc\xc3\xa9xyz", 4, "abc\n\xc3\xa9xy\nz"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrapped_at_blanks(c.text, c.width), c.wrapped) << c.text << " / " << c.width;
}

// Every line of a long message fits, and the lines joined at blanks give the
// message back.
TEST(WrappedAtBlanks, KeepsEveryWordWhole) {
  const std::string message =
      "The session file \"/home/ann/.local/state/pelmora/session\" is in use by process 123456; this run "
      "will not write the session.";
  const std::string wrapped = wrapped_at_blanks(message, 79);
  std::string joined;
  std::size_t start = 0;
  for (std::size_t end = wrapped.find('\n');; end = wrapped.find('\n', start)) {
    const std::string line = wrapped.substr(start, end - start);
    EXPECT_LE(line.size(), 79u) << line;
    joined += (joined.empty() ? "" : " ") + line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  EXPECT_EQ(joined, message);
  EXPECT_NE(wrapped.find('\n'), std::string::npos);
}

}  // namespace
