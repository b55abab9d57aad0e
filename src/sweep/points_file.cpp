/*
 * Writes a sweep's points as tab-separated text. points_file_text builds the whole text in memory
 * from the curves. write_points_file asks on the bottom row for a name and, when the file exists,
 * whether to overwrite it; it then writes the text and gives back the line the Bode screen shows.
 */
#include "sweep/points_file.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/line_input.h"
#include "console/tell_user.h"
#include "files/file_helpers.h"

namespace {

// The longest file name that may be typed.
constexpr std::size_t kMaxTypedName = 63;

void append_number(std::string& line, double v) {
  if (std::isnan(v)) {
    line += "nan";
    return;
  }
  char digits[32];
  // to_chars without a format gives the shortest text that reads back to the same double, and that
  // fits in the 32-character buffer.
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  line.append(digits, end);
}

void on_last_row() {
  screen().move_to(1, Screen::kRows);
  screen().clear_to_end_of_line();
}

}  // namespace

std::string points_file_text(const ResponseCurves& curves, std::size_t points_run) {
  std::string text(kPointsFileHeader);
  // A points_run beyond the curves is capped at their size, so only existing points are written.
  for (std::size_t i = 0; i < std::min(points_run, curves.size()); ++i) {
    const bool value = has_value(curves.response[i]);
    // Re and Im become NaN for a point without a value; its dB and phase are already NaN.
    const double columns[] = {curves.frequency[i], value ? curves.response[i].real() : NAN,
                              value ? curves.response[i].imag() : NAN, curves.decibels[i], curves.degrees[i]};
    for (std::size_t c = 0; c < std::size(columns); ++c) {
      append_number(text, columns[c]);
      text += c + 1 < std::size(columns) ? '\t' : '\n';
    }
  }
  return text;
}

std::string write_points_file(const ResponseCurves& curves, std::size_t points_run) {
  on_last_row();
  screen().write("File to write the points to: ");
  const std::string name = read_console_word(kMaxTypedName);
  if (name.empty()) return {};
  if (file_exists(name)) {
    on_last_row();
    screen().write(name + " exists.  Overwrite it? (y,N) ");
    // Any answer other than 'Y' from read_answer_key cancels and leaves the file as it was.
    if (read_answer_key() != 'Y') return {};
  }
  const WriteOutcome outcome = write_file_outcome(name, points_file_text(curves, points_run));
  if (outcome == WriteOutcome::kWritten)
    return std::to_string(std::min(points_run, curves.size())) + " points written to " + name;
  on_last_row();
  // On failure the message is told here and an empty line is returned, so the screen's note is
  // cleared.
  tell_and_wait({name,
                 outcome == WriteOutcome::kDamaged ? " could not be written and is damaged.  "
                                                   : " could not be written.  ",
                 kHitAnyKey},
                KeysAhead::kKeep);
  return {};
}
