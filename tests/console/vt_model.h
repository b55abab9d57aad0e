/*
 * VtModel replays bytes into a grid of cells so tests can read the resulting lines, cursor and
 * modes. apply walks the bytes one by one: ESC goes to escape, which parses one CSI sequence, and
 * UTF-8 lead bytes go to utf8_character. Both return the index of the last byte they used.
 * Printable characters go through print, which handles a wrap deferred from the last column and
 * scrolls at the bottom. Anything unexpected is appended to errors rather than thrown, so a replay
 * always runs to the end.
 */
#pragma once
// A small model of a VT-style terminal, enough to replay what the frame
// writer sends and see the picture a real terminal would show. It knows only
// the sequences the writer is allowed to use; anything else is recorded as an
// error, so a test fails when the writer sends something unexpected. With
// utf8 set it reads characters beyond ASCII in UTF-8, each taking one cell.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Cells are stored row by row, with (1,1) at index 0; there are no bounds checks.
class VtModel {
 public:
  struct Cell {
    char ch = ' ';  // '\0' for a character beyond ASCII
    bool bold = false;
    // The full code point; ch carries only its ASCII form.
    char32_t code = U' ';
  };

  // Every cell starts as a blank, and the cursor starts at column 1, row 1.
  VtModel(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  void apply(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1B) {
        // The returned index is the last byte used, so the loop's ++i moves past the sequence.
        i = escape(bytes, i);
      } else if (c == '\r') {
        column_ = 1;
        // A carriage return, a line feed and a backspace all cancel a pending wrap.
        wrap_pending_ = false;
      } else if (c == '\n') {
        // A line feed goes straight down (no output translation), scrolling
        // at the bottom.
        if (row_ == rows_)
          scroll();
        else
          ++row_;
        wrap_pending_ = false;
      } else if (c == '\b') {
        if (column_ > 1) --column_;
        wrap_pending_ = false;
      } else if (c == 0x18) {
        // CAN outside a sequence does nothing
      } else if (c >= 0x20 && c <= 0x7E) {
        print(c);
      } else if (utf8 && c >= 0xC2 && c <= 0xF4) {
        i = utf8_character(bytes, i);
      } else {
        errors.push_back("raw byte " + std::to_string(c));
      }
    }
  }

  const Cell& cell(int column, int row) const {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }
  std::string line(int row) const {
    std::string s;
    for (int c = 1; c <= columns_; ++c) s += cell(c, row).ch;
    // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is
    // erased and the result is "".
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  int column() const { return column_; }
  int row() const { return row_; }
  bool bold() const { return bold_; }
  bool alternate_screen = false;
  bool bracketed_paste = false;
  bool utf8 = false;
  std::vector<std::string> errors;

 private:
  Cell& at(int column, int row) {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }

  // A character of two to four bytes from its lead byte at i; the index of
  // its last byte.
  std::size_t utf8_character(std::string_view b, std::size_t i) {
    const auto lead = static_cast<unsigned char>(b[i]);
    // The length comes from the lead byte: below 0xE0 it is 2, below 0xF0 it is 3, otherwise 4.
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // 0x7F >> length keeps the lead byte's payload bits: 0x1F for 2, 0x0F for 3, 0x07 for 4.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      // A byte past the end of the input counts as 0, which fails the continuation test.
      const auto next = i + k < b.size() ? static_cast<unsigned char>(b[i + k]) : 0;
      if ((next & 0xC0) != 0x80) {
        errors.push_back("broken UTF-8 after byte " + std::to_string(lead));
        // Returning the last good byte lets the byte that broke the sequence be handled on its
        // own.
        return i + k - 1;
      }
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table rejects overlong forms, such as two bytes for a code below 0x80. Codes above
    // 0x10FFFF and surrogates are rejected too; the character is still printed after the error is
    // recorded.
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      errors.push_back("not a character in UTF-8: " + std::to_string(code));
    print(code);
    return i + length - 1;
  }

  void print(char32_t code) {
    // Writing the last column sets wrap_pending_ without moving. With 80 columns, the 80th
    // character lands in column 80 and the 81st goes to column 1 of the next row, scrolling if on
    // the bottom row.
    if (wrap_pending_) {
      column_ = 1;
      if (row_ == rows_)
        scroll();
      else
        ++row_;
      wrap_pending_ = false;
    }
    at(column_, row_) = {code < 0x80 ? static_cast<char>(code) : '\0', bold_, code};
    if (column_ == columns_)
      wrap_pending_ = true;
    else
      ++column_;
  }

  void scroll() {
    // The top row's cells are dropped and blank cells are added at the end; the cursor row does
    // not change.
    cells_.erase(cells_.begin(), cells_.begin() + columns_);
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
  }

  std::vector<int> numbers(std::string_view params) {
    std::vector<int> v;
    // An empty field becomes -1, so "5;;2" gives {5, -1, 2} and "" gives {-1}; the result never
    // has fewer than one entry.
    int n = -1;
    for (char c : params) {
      if (c == ';') {
        v.push_back(n);
        n = -1;
      } else {
        n = (n < 0 ? 0 : n) * 10 + (c - '0');
      }
    }
    v.push_back(n);
    return v;
  }

  std::size_t escape(std::string_view b, std::size_t i) {
    // Only CSI is understood; returning i leaves the next byte to be handled as ordinary input.
    if (i + 1 >= b.size() || b[i + 1] != '[') {
      errors.push_back("ESC not followed by [");
      return i;
    }
    std::size_t j = i + 2;
    std::string params;
    while (j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';' || b[j] == '?')) params += b[j++];
    if (j >= b.size()) {
      errors.push_back("sequence cut short");
      // Returning the input's size ends the loop in apply.
      return b.size();
    }
    char final_byte = b[j];
    std::vector<int> p = numbers(params.empty() || params[0] != '?' ? params : params.substr(1));
    // A missing, empty or zero parameter takes the default.
    auto arg = [&](std::size_t k, int dflt) { return k < p.size() && p[k] > 0 ? p[k] : dflt; };
    // Any sequence but SGR cancels a pending wrap.
    wrap_pending_ = wrap_pending_ && final_byte == 'm';
    // 1049 and 2004 are tracked and 25 is accepted and ignored; p[0] always exists because numbers
    // returns at least one entry.
    if (!params.empty() && params[0] == '?') {
      bool on = final_byte == 'h';
      if (final_byte != 'h' && final_byte != 'l')
        errors.push_back("private " + params + final_byte);
      else if (p[0] == 1049)
        alternate_screen = on;
      else if (p[0] == 2004)
        bracketed_paste = on;
      else if (p[0] != 25)
        errors.push_back("mode " + params);
      return j;
    }
    switch (final_byte) {
      case 'H':
        // A position beyond the grid is clamped to its last row or column.
        row_ = std::min(arg(0, 1), rows_);
        column_ = std::min(arg(1, 1), columns_);
        break;
      case 'A': row_ = std::max(row_ - arg(0, 1), 1); break;
      case 'B': row_ = std::min(row_ + arg(0, 1), rows_); break;
      case 'C': column_ = std::min(column_ + arg(0, 1), columns_); break;
      case 'D': column_ = std::max(column_ - arg(0, 1), 1); break;
      case 'J':
        // Only the whole-screen form is allowed; every cell is cleared and the cursor stays where
        // it is.
        if (arg(0, 0) != 2) errors.push_back("J without 2");
        for (Cell& c : cells_) c = Cell{};
        break;
      case 'K':
        if (!params.empty()) errors.push_back("K with a parameter");
        for (int c = column_; c <= columns_; ++c) at(c, row_) = Cell{};
        break;
      case 'm':
        // A 0 or an empty parameter (-1) turns bold off, 1 turns it on, and anything else is an
        // error.
        for (int v : p) {
          if (v <= 0)
            bold_ = false;
          else if (v == 1)
            bold_ = true;
          else
            errors.push_back("SGR " + std::to_string(v));
        }
        break;
      default: errors.push_back(std::string("final ") + final_byte);
    }
    return j;
  }

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int column_ = 1;
  int row_ = 1;
  bool bold_ = false;
  bool wrap_pending_ = false;
};
