/*
 * Holds the 80x25 grid of cells with a cursor and a brightness flag. Bytes and characters written
 * at the cursor go through put(char32_t), which stores a cell and advances, wrapping through
 * new_line, which scrolls once the cursor is on row 25. Readers rebuild each row from its cells,
 * either as held (kept bytes given back raw) or as a terminal of a character set would show it,
 * then trim trailing blanks.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/safe_text.h"

namespace {

// A byte of text outside ASCII is kept in its cell as U+DC80 to U+DCFF, low
// surrogates, which are no character: no terminal is sent them as they are,
// and a row's text gives the byte back.
constexpr char32_t kKeptByteBase = 0xDC00;

// Byte 0xE9, for example, is stored as 0xDCE9; subtracting kKeptByteBase gives 0xE9 back, and
// ASCII bytes never land in this range.
constexpr bool is_kept_byte(char32_t c) { return c >= kKeptByteBase + 0x80 && c <= kKeptByteBase + 0xFF; }

}  // namespace

// The cells already start blank, so clear() here puts the cursor at 1,1.
Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& r : cells_) r.fill(Cell{});
  column_ = 1;
  row_ = 1;
}

void Screen::move_to(int column, int row) {
  column_ = std::clamp(column, 1, kColumns);
  row_ = std::clamp(row, 1, kRows);
}

void Screen::clear_to_end_of_line() {
  auto& r = cells_[row_ - 1];
  std::fill(r.begin() + (column_ - 1), r.end(), Cell{});
}

void Screen::scroll_up() {
  // Rows 2 to 25 move up one and row 1 is lost; the freed bottom row is then blanked.
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(Cell{});
  ++scrolls_;
}

void Screen::new_line() {
  column_ = 1;
  if (row_ == kRows)
    scroll_up();
  else
    ++row_;
}

void Screen::put(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes below 0x80 are their own character; the others are shifted into the kept-byte range.
  put(byte < 0x80 ? char32_t{byte} : char32_t{kKeptByteBase + byte});
}

void Screen::put(char32_t c) {
  if (c == U'\n') {
    new_line();
    return;
  }
  if (c == U'\r') {
    column_ = 1;
    return;
  }
  cells_[row_ - 1][column_ - 1] = Cell{c, bright_};
  // The cursor wraps as soon as column 80 is written, so writing the last cell of row 25 scrolls
  // at once.
  if (column_ == kColumns)
    new_line();
  else
    ++column_;
}

void Screen::write(std::string_view text) {
  for (char c : text) put(c);
}

void Screen::put_at(int column, int row, char32_t c) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  cells_[row - 1][column - 1] = Cell{c, bright_};
}

const Screen::Cell& Screen::cell(int column, int row) const {
  return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(column, 1, kColumns) - 1];
}

std::string Screen::row_text(int row, std::optional<CharacterSet> shown) const {
  std::string s;
  for (const Cell& c : cells_[std::clamp(row, 1, kRows) - 1]) {
    if (shown)
      append_utf8(s, shown_character(c.ch, *shown));
    else if (is_kept_byte(c.ch))
      s += static_cast<char>(c.ch - kKeptByteBase);
    else
      append_utf8(s, c.ch);
  }
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string Screen::all_rows(std::optional<CharacterSet> shown) const {
  std::string all;
  int last = 0;
  // A first pass finds the last row with text, so that trailing empty rows are dropped; a blank
  // screen gives an empty string.
  for (int r = 1; r <= kRows; ++r)
    if (!row_text(r, shown).empty()) last = r;
  for (int r = 1; r <= last; ++r) {
    all += row_text(r, shown);
    if (r < last) all += '\n';
  }
  return all;
}

std::string Screen::line(int row) const { return row_text(row, std::nullopt); }

std::string Screen::text() const { return all_rows(std::nullopt); }

std::string Screen::shown_text(CharacterSet set) const { return all_rows(set); }
