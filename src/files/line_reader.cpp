/*
 * Splits a FILE's bytes into lines through a 64 KiB buffer, where pos_ to end_ is the unread part.
 * next appends pieces of the buffer up to a '\n' and refills whenever the buffer runs out; a read
 * error ends the input just as end of file does.
 */
#include "files/line_reader.h"

#include <cstring>

namespace {
constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
}

LineReader::LineReader(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

bool LineReader::refill() {
  pos_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  return end_ > 0;
}

LineReader::Result LineReader::next(std::string& line) {
  line.clear();
  if (too_long_) return Result::kTooLong;
  bool read_any = false;
  for (;;) {
    // A last line without '\n' still comes back as kLine; kEnd is given only when nothing at all
    // was read.
    if (pos_ == end_ && !refill()) return read_any ? Result::kLine : Result::kEnd;
    read_any = true;
    const char* start = buffer_.data() + pos_;
    std::size_t available = end_ - pos_;
    const void* line_end = std::memchr(start, '\n', available);
    std::size_t length =
        line_end ? static_cast<std::size_t>(static_cast<const char*>(line_end) - start) : available;
    // The length is checked before appending, so line never grows past kMaxLineLength.
    if (line.size() + length > kMaxLineLength) {
      too_long_ = true;
      line.clear();
      return Result::kTooLong;
    }
    line.append(start, length);
    pos_ += length;
    if (line_end) {
      ++pos_;
      return Result::kLine;
    }
  }
}
