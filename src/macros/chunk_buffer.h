#pragma once
// A growable text made of fixed-size blocks. Raw text whose size is not known
// in advance (a macro file being parsed, the keys of a recording) streams into
// it without one large allocation: character i lives in block i / capacity at
// place i % capacity, and every block but the last is full.

#include <memory>
#include <string_view>
#include <vector>

class ChunkBuffer {
 public:
  static constexpr int kFileCapacity = 1024;      // blocks for a macro file
  static constexpr int kRecordingCapacity = 128;  // blocks for a recording

  // A capacity outside 1 to 32767 is clamped. If the first block cannot be
  // allocated the buffer has capacity 0 and every Append fails.
  explicit ChunkBuffer(int capacity);

  // Stores c after the last character, starting a new block when the last one
  // is full. False when no block could be had (the character is lost).
  bool Append(char c);
  // Appends every character of text; the number stored.
  int AppendText(std::string_view text);
  // Removes the last character. A last block that is already empty when a
  // removal reaches it is released first. Does nothing on an empty text.
  // Always true.
  bool RemoveLast();
  // Character i of the text; 0 for any i outside it.
  unsigned char CharAt(int i) const;
  // Copies characters i, i + 1, ... into out, at most n of them, stopping
  // before the first 0 (the end of the text). The number copied; no terminator.
  int CopyOut(int i, int n, char* out) const;

  int size() const;
  int capacity() const { return capacity_; }
  int block_count() const { return static_cast<int>(blocks_.size()); }

 private:
  struct Block {
    std::unique_ptr<char[]> data;
    int used = 0;
  };
  bool AddBlock();

  int capacity_;
  std::vector<Block> blocks_;
};
