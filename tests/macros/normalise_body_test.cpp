/*
 * Tests NormaliseBody, which copies a range of a ChunkBuffer into a TMacro's stored body, and
 * TMacro's playback cursor. Outside $ comments only printable characters stay, with ; stored as
 * Enter, while blanks, tabs, line ends, control bytes and high bytes are dropped. Inside a
 * comment, open or closed, every byte is kept as written. A TMacro hands out its body one byte at
 * a time through NextChar, gives 0 at the end, and Rewind starts it again.
 */
#include "macros/normalise_body.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct BodyCase {
  std::string source;
  std::string stored;
};

// An end of -1 means the whole text; the returned length must match the stored body's length.
std::string normalised(const std::string& source, int start = 0, int end = -1) {
  ChunkBuffer text(ChunkBuffer::kFileCapacity);
  text.AppendText(source);
  TMacro macro;
  // An empty body is a length of 0, not the missing answer of a lack of memory.
  std::optional<int> length = NormaliseBody(macro, text, start, end < 0 ? text.size() : end);
  EXPECT_TRUE(length.has_value());
  EXPECT_EQ(length.value_or(-1), macro.length());
  return macro.text;
}

TEST(NormaliseBody, KeepsPrintablesAndCommentsAndTurnsSemicolonsIntoEnter) {
  // "a $open; b\tc" keeps everything after the unclosed $, and "{@n}...*" is the worked example
  // stored with Enter for each ;.
  const BodyCase cases[] = {
      {"2; 3 *", "2\n3*"},
      {"$ a b $1", "$ a b $1"},
      {"1;$x;y$;2", "1\n$x;y$\n2"},
      {"a $open; b\tc", "a$open; b\tc"},
      {"$1$ 2 $ 3 ; $", "$1$2$ 3 ; $"},
      {" \t\r\n \n", ""},
      {"", ""},
      {"\t1\r\n2\x7f"
       "3\x80\xff"
       "4",
       "1234"},
      {"$\t\r\x7f\x80\xff$", "$\t\r\x7f\x80\xff$"},
      {std::string("1\0"
                   "2",
                   3),
       "12"},
      {"{@n}{@d}{@f} <0; <1; / <2; *", "{@n}{@d}{@f}<0\n<1\n/<2\n*"},
      {"!~", "!~"},
  };
  for (const BodyCase& c : cases) EXPECT_EQ(normalised(c.source), c.stored) << c.source;
}

TEST(NormaliseBody, TakesOnlyTheGivenRange) {
  EXPECT_EQ(normalised("f1 2;3*\n\nf2 4", 3, 9), "2\n3*");
  // A start after the end gives an empty body.
  EXPECT_EQ(normalised("abc", 2, 1), "");
}

TEST(NormaliseBody, PlacesPastTheTextNeverEnterAnOpenComment) {
  // A recording's count of keys can exceed its kept characters.
  EXPECT_EQ(normalised("$ab", 0, 10), "$ab");
  // A negative start and an end past the text both cover only the characters that exist.
  EXPECT_EQ(normalised("ab", -3, 10), "ab");
}

TEST(TMacro, PlaysItsBodyOnceAndRewinds) {
  TMacro m;
  // A fresh TMacro is at its end and gives 0.
  EXPECT_EQ(m.at_end, true);
  EXPECT_EQ(m.NextChar(), 0);
  m.text = "ab";
  m.Rewind();
  EXPECT_EQ(m.at_end, false);
  EXPECT_EQ(m.NextChar(), 'a');
  EXPECT_EQ(m.at_end, false);
  EXPECT_EQ(m.NextChar(), 'b');
  EXPECT_EQ(m.at_end, true);
  EXPECT_EQ(m.NextChar(), 0);
  m.Rewind();
  // Rewind puts the position back to 0, so the body plays again from its first byte.
  EXPECT_EQ(m.position, 0);
  EXPECT_EQ(m.NextChar(), 'a');
}

TEST(TMacro, EmptyBodyStaysAtItsEndAfterRewind) {
  TMacro m;
  m.Rewind();
  EXPECT_EQ(m.at_end, true);
  EXPECT_EQ(m.NextChar(), 0);
}

TEST(TMacro, HighBytesComeBackUnsigned) {
  TMacro m;
  m.text = "\xff";
  m.Rewind();
  // The high byte comes back as 0xFF, not as a negative char value.
  EXPECT_EQ(m.NextChar(), 0xFF);
}

}  // namespace
