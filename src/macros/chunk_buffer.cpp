/*
 * Keeps text in a vector of equal-sized heap blocks, so growing never moves characters already
 * stored. Append fills the last block and adds a new one only when it is full. CharAt and CopyOut
 * find character i by dividing by the capacity.
 */
#include "macros/chunk_buffer.h"

#include <algorithm>
#include <new>

ChunkBuffer::ChunkBuffer(int capacity) : capacity_(std::clamp(capacity, 1, 32767)) {
  if (!AddBlock()) {
    capacity_ = 0;
    // One empty block is kept even when allocation fails, because size and RemoveLast read
    // blocks_.back() without checking for an empty vector.
    if (blocks_.empty()) blocks_.emplace_back();
  }
}

bool ChunkBuffer::AddBlock() {
  try {
    Block block;
    block.data = std::make_unique<char[]>(static_cast<std::size_t>(capacity_));
    blocks_.push_back(std::move(block));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

bool ChunkBuffer::Append(char c) {
  if (capacity_ == 0) return false;
  // A block is added only when the last one is full, so every earlier block stays full; size and
  // CharAt depend on this.
  if (blocks_.back().used == capacity_ && !AddBlock()) return false;
  Block& last = blocks_.back();
  last.data[static_cast<std::size_t>(last.used++)] = c;
  return true;
}

int ChunkBuffer::AppendText(std::string_view text) {
  int stored = 0;
  for (char c : text)
    if (Append(c)) ++stored;
  return stored;
}

bool ChunkBuffer::RemoveLast() {
  if (blocks_.back().used == 0 && blocks_.size() > 1) blocks_.pop_back();
  if (blocks_.back().used > 0) --blocks_.back().used;
  return true;
}

int ChunkBuffer::size() const {
  // Example: capacity 128 with three blocks and 5 used in the last gives 2 * 128 + 5 = 261.
  return static_cast<int>(blocks_.size() - 1) * capacity_ + blocks_.back().used;
}

unsigned char ChunkBuffer::CharAt(int i) const {
  if (i < 0 || i >= size()) return 0;
  const Block& block = blocks_[static_cast<std::size_t>(i / capacity_)];
  return static_cast<unsigned char>(block.data[static_cast<std::size_t>(i % capacity_)]);
}

int ChunkBuffer::CopyOut(int i, int n, char* out) const {
  int copied = 0;
  while (copied < n) {
    unsigned char c = CharAt(i + copied);
    if (c == 0) break;
    out[copied++] = static_cast<char>(c);
  }
  return copied;
}
