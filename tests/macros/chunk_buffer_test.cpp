/*
 * Tests a text store that keeps characters in fixed-size blocks. The tests cover growth across
 * block borders, removal from the end, reads outside the text and bounded copying out. Each test
 * builds a ChunkBuffer with a block capacity, appends text and reads it back through CharAt, so
 * text_of checks every stored position at once. Block counts follow from the capacity: 129 letters
 * at kRecordingCapacity need two blocks, and 5000 characters at kFileCapacity need five.
 */
#include "macros/chunk_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rebuilds the content from CharAt for each index below size(), so a wrong character at any
// position shows up in the comparison.
std::string text_of(const ChunkBuffer& b) {
  std::string s;
  for (int i = 0; i < b.size(); ++i) s += static_cast<char>(b.CharAt(i));
  return s;
}

// Repeats the alphabet, for example i = 27 gives 'a' + 1 = 'b', so neighbouring positions hold
// different letters.
std::string letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

TEST(ChunkBuffer, OneCharacterPastABlockStartsASecondBlock) {
  ChunkBuffer b(ChunkBuffer::kRecordingCapacity);
  const std::string text = letters(129);
  ASSERT_EQ(b.AppendText(text), 129);
  EXPECT_EQ(b.block_count(), 2);
  EXPECT_EQ(b.size(), 129);
  EXPECT_EQ(b.CharAt(128), static_cast<unsigned char>(text[128]));
  EXPECT_EQ(b.CharAt(127), static_cast<unsigned char>(text[127]));
  // Indexes past the end or below zero read as 0 rather than failing.
  EXPECT_EQ(b.CharAt(129), 0);
  EXPECT_EQ(b.CharAt(-1), 0);
  EXPECT_EQ(text_of(b), text);
}

TEST(ChunkBuffer, AnEmptiedLastBlockIsReleasedByTheNextRemoval) {
  ChunkBuffer b(ChunkBuffer::kRecordingCapacity);
  b.AppendText(letters(129));
  // RemoveLast reports true here and also on an empty text, as the later test shows.
  EXPECT_EQ(b.RemoveLast(), true);
  EXPECT_EQ(b.size(), 128);
  EXPECT_EQ(b.block_count(), 2);  // kept, empty, until a removal reaches it
  EXPECT_EQ(b.RemoveLast(), true);
  EXPECT_EQ(b.size(), 127);
  EXPECT_EQ(b.block_count(), 1);
  EXPECT_EQ(text_of(b), letters(127));
}

TEST(ChunkBuffer, AppendAfterRemovalsReusesTheEmptyLastBlock) {
  // With capacity 4, "abcde" puts 'e' alone in a second block, so removing it empties that block
  // and the next Append must reuse it rather than add a third.
  ChunkBuffer b(4);
  b.AppendText("abcde");
  b.RemoveLast();
  b.Append('X');
  EXPECT_EQ(b.block_count(), 2);
  EXPECT_EQ(text_of(b), "abcdX");
  b.RemoveLast();
  b.RemoveLast();
  b.Append('Y');
  EXPECT_EQ(text_of(b), "abcY");
}

TEST(ChunkBuffer, RemovingFromAnEmptyTextDoesNothing) {
  ChunkBuffer b(8);
  // Removing from an empty text still returns true and leaves size at 0.
  EXPECT_EQ(b.RemoveLast(), true);
  EXPECT_EQ(b.size(), 0);
  b.AppendText("ab");
  for (int i = 0; i < 5; ++i) b.RemoveLast();
  EXPECT_EQ(b.size(), 0);
  b.Append('z');
  EXPECT_EQ(text_of(b), "z");
}

TEST(ChunkBuffer, ManyBlocksKeepEveryCharacterInPlace) {
  ChunkBuffer b(ChunkBuffer::kFileCapacity);
  std::string text;
  // 1 + i % 255 keeps every byte in 1..255, so no stored zero can cut a copy short.
  for (int i = 0; i < 5000; ++i) text += static_cast<char>(1 + i % 255);
  ASSERT_EQ(b.AppendText(text), 5000);
  EXPECT_EQ(b.block_count(), 5);
  EXPECT_EQ(text_of(b), text);
}

struct CopyCase {
  const char* text;
  int from;
  int n;
  const char* expected;
};

TEST(ChunkBuffer, CopyOutStopsAtTheEndOrAtTheLimit) {
  // A start at or past the length (11) or a count of 0 copies nothing, and a count past the end
  // stops there, for example from 6 with n 50 gives "world".
  const CopyCase cases[] = {
      {"hello world", 0, 5, "hello"}, {"hello world", 6, 50, "world"}, {"hello world", 11, 5, ""},
      {"hello world", 20, 5, ""},     {"hello world", 3, 0, ""},       {"abcdefghij", 2, 7, "cdefghi"},
  };
  for (const CopyCase& c : cases) {
    ChunkBuffer b(3);  // small blocks: copies cross block borders
    b.AppendText(c.text);
    char out[64] = {};
    int copied = b.CopyOut(c.from, c.n, out);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(copied)), c.expected) << c.text << " " << c.from;
    // out starts zeroed, so this catches any non-zero byte written just after the copied run.
    EXPECT_EQ(out[copied], '\0') << "no more than the copied characters are written";
  }
}

TEST(ChunkBuffer, CopyOutStopsBeforeAStoredZero) {
  ChunkBuffer b(8);
  b.AppendText(std::string("ab\0cd", 5));
  char out[8] = {};
  // The zero at index 2 ends the copy after two characters although eight were asked for.
  EXPECT_EQ(b.CopyOut(0, 8, out), 2);
}

}  // namespace
