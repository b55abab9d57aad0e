#pragma once
// The virtual 80x25 text screen that everything the program shows is drawn on.
// Pure data: the terminal backend compares it with what the terminal shows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What a terminal shows of the screen's characters: every character one
// column wide, sent in UTF-8, or ASCII alone, where other characters are sent
// as ASCII stand-ins.
enum class CharacterSet { kAscii, kUtf8 };

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  struct Cell {
    // A character (a Unicode scalar); a byte of text outside ASCII is kept
    // as that byte, as a value that is no character (see put(char)).
    char32_t ch = U' ';
    bool bright = false;
    bool operator==(const Cell&) const = default;
  };

  Screen();

  // Blanks every cell and puts the cursor at column 1, row 1.
  void clear();
  // Positions count from 1; values outside the screen are clamped to it.
  void move_to(int column, int row);
  int column() const { return column_; }
  int row() const { return row_; }
  // Blanks the cells from the cursor to the end of its row.
  void clear_to_end_of_line();
  // Writes one byte of text at the cursor and advances it. A line end goes
  // to column 1 of the next row, a carriage return to column 1 of this row;
  // writing past row 25 scrolls the screen up one row. Text is ASCII; any
  // other byte is kept as it is and shows as a placeholder.
  void put(char c);
  // Writes one character as put(char) writes a byte. A terminal shows only
  // characters one column wide; any other shows as a placeholder.
  void put(char32_t c);
  void write(std::string_view text);
  // Writes one character on a cell, in the current brightness, and leaves
  // the cursor where it is: a drawing never scrolls. Cells outside the
  // screen are not written.
  void put_at(int column, int row, char32_t c);
  void set_bright(bool on) { bright_ = on; }
  bool bright() const { return bright_; }

  const Cell& cell(int column, int row) const;
  // The text of one row with trailing blanks removed, in UTF-8; a byte kept
  // by put(char) is given back as that byte.
  std::string line(int row) const;
  // Every row, trailing blanks and trailing empty rows removed, rows joined by '\n'.
  std::string text() const;
  // The text as a terminal of the character set shows it, trimmed as text()
  // is: what no terminal should be sent raw is a placeholder or a stand-in.
  std::string shown_text(CharacterSet set) const;
  // Counts how often the screen scrolled; lets tests see scrolling happen.
  long scroll_count() const { return scrolls_; }

 private:
  void new_line();
  void scroll_up();
  // One row, trimmed; as shown by a terminal of `shown`, or as it is held.
  std::string row_text(int row, std::optional<CharacterSet> shown) const;
  std::string all_rows(std::optional<CharacterSet> shown) const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  bool bright_ = false;
  long scrolls_ = 0;
};
