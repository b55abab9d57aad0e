#pragma once
// Works out the bytes that bring a VT-style terminal from the picture it shows
// to the virtual screen: only the cells that differ, then the cursor. It keeps
// its own copy of what the terminal shows; nothing here does I/O.

#include <array>
#include <string>

#include "console/screen.h"

class FrameWriter {
 public:
  // The bytes of the next frame; empty when the terminal already shows the screen.
  std::string frame(const Screen& screen);
  // Clears the terminal and shows a short request for a larger window, for a
  // terminal of columns x rows that cannot hold the screen.
  std::string too_small_notice(int columns, int rows);
  // What the terminal shows is no longer known (start, resize, resume): the
  // next frame clears it and draws every cell.
  void forget() { known_ = false; }

  // The character the terminal is sent for a cell: control bytes and bytes
  // outside ASCII would move the cursor or be read as sequences, so they show
  // as a placeholder.
  static char shown_char(char c);

 private:
  struct Shown {
    char ch = ' ';
    bool bright = false;
    bool operator==(const Shown&) const = default;
  };
  using Row = std::array<Shown, Screen::kColumns>;

  static Shown as_shown(const Screen::Cell& cell);
  void start_afresh(std::string& out);
  void draw_row(const Screen& screen, int row, std::string& out);
  void write_cell(int column, int row, Shown cell, std::string& out);
  // Sends an unchanged cell again, to pass over it without a cursor movement.
  void rewrite_cell(int column, int row, std::string& out);
  void move_cursor(int column, int row, std::string& out);
  void set_bright(bool on, std::string& out);

  std::array<Row, Screen::kRows> shown_{};
  bool known_ = false;
  bool bright_ = false;
  // Where the terminal's cursor is; unknown after writing the last column,
  // where terminals differ on whether it has wrapped yet.
  bool cursor_known_ = false;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
};
