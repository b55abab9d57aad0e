#pragma once
// The virtual 80x25 text screen that everything the program shows is drawn on.
// Pure data: the terminal backend compares it with what the terminal shows.

#include <array>
#include <string>
#include <string_view>

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  struct Cell {
    char ch = ' ';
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
  // Writes one character at the cursor and advances it. A line end goes to
  // column 1 of the next row, a carriage return to column 1 of this row;
  // writing past row 25 scrolls the screen up one row.
  void put(char c);
  void write(std::string_view text);
  void set_bright(bool on) { bright_ = on; }
  bool bright() const { return bright_; }

  const Cell& cell(int column, int row) const;
  // The text of one row with trailing blanks removed.
  std::string line(int row) const;
  // Every row, trailing blanks and trailing empty rows removed, rows joined by '\n'.
  std::string text() const;
  // Counts how often the screen scrolled; lets tests see scrolling happen.
  long scroll_count() const { return scrolls_; }

 private:
  void new_line();
  void scroll_up();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  bool bright_ = false;
  long scrolls_ = 0;
};
