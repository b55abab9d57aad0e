#pragma once
// Works out the bytes that bring a VT-style terminal from the picture it shows
// to the virtual screen: only the cells that differ, then the cursor. It keeps
// its own copy of what the terminal shows; nothing here does I/O. Characters
// go in UTF-8 to a terminal that speaks it, and as ASCII stand-ins to others.

#include <array>
#include <string>
#include <vector>

#include "console/screen.h"

class FrameWriter {
 public:
  explicit FrameWriter(CharacterSet set = CharacterSet::kAscii) : set_(set) {}

  // The bytes of the next frame; empty when the terminal already shows the screen.
  std::string frame(const Screen& screen);
  // Clears the terminal and shows a short request for a larger window, for a
  // terminal of columns x rows that cannot hold the screen.
  std::string too_small_notice(int columns, int rows);
  // What the terminal shows is no longer known (start, resize, resume): the
  // next frame clears it and draws every cell.
  void forget() { known_ = false; }

  // The character a terminal that speaks only ASCII is sent for a cell:
  // control bytes and bytes outside ASCII would move the cursor or be read
  // as sequences, so they show as a placeholder; other characters as their
  // ASCII stand-ins.
  static char shown_char(char32_t c);

 private:
  struct Shown {
    char32_t ch = U' ';
    bool bright = false;
    bool operator==(const Shown&) const = default;
  };
  using Row = std::array<Shown, Screen::kColumns>;

  // What the terminal shows, its rendition and where its cursor is; unknown
  // after writing the last column, where terminals differ on whether it has
  // wrapped yet.
  struct Terminal {
    std::array<Row, Screen::kRows> shown{};
    bool bright = false;
    bool cursor_known = false;
    int column = 1;
    int row = 1;
  };

  // Cells first..last of a row to send, or, with clear_tail, the row blanked
  // from first to its end.
  struct Change {
    int row;
    int first;
    int last;
    bool clear_tail;
  };

  Shown as_shown(const Screen::Cell& cell) const;
  void start_afresh(std::string& out);
  static void row_changes(const Row& wanted, const Row& have, int row, std::vector<Change>& changes);
  // The bytes that make the changes in the order given, and what the
  // terminal shows after them.
  static std::string send(const std::vector<Row>& wanted, const std::vector<Change>& changes,
                          const Screen& screen, Terminal& terminal);
  static void write_cell(Terminal& t, int column, int row, Shown cell, std::string& out);
  static void move_cursor(Terminal& t, int column, int row, std::string& out);
  static void set_bright(Terminal& t, bool on, std::string& out);
  // The terminal's row for a row of the screen.
  static int terminal_row(int row) { return row; }

  CharacterSet set_;
  Terminal terminal_;
  bool known_ = false;
};
