#pragma once
// Reads a text file line by line with a bound on every line, so that a file of
// any size or any bytes (no line ends at all, NUL bytes, an endless device)
// costs at most a bounded amount of reading per line.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class LineReader {
 public:
  // No line that a reader of this program cares about comes near this length.
  static constexpr std::size_t kMaxLineLength = 4096;

  enum class Result { kLine, kTooLong, kEnd };

  // The file stays owned by the caller and must outlive the reader.
  explicit LineReader(std::FILE* file);

  // kLine: line holds the next line without its line end. kTooLong: the line
  // has more than kMaxLineLength characters; the reader has stopped inside it
  // and gives kTooLong again from then on. kEnd: nothing more could be read.
  Result next(std::string& line);

 private:
  bool refill();

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool too_long_ = false;
};
