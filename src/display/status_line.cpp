/*
 * Writes the status line and the macro file line; format_word names the number format in three
 * letters.
 */
#include "display/status_line.h"

#include <string>

#include "console/console.h"

namespace {

const char* format_word(NumberFormat number_format) {
  switch (number_format) {
    case NumberFormat::kFixed: return "fix";
    case NumberFormat::kScientific: return "sci";
    case NumberFormat::kEngineering: return "eng";
    // Every format not listed above shows as gen.
    default: return "gen";
  }
}

}  // namespace

void show_status_line(const CalcValues& values, const DisplaySettings& settings) {
  Screen& s = screen();
  s.write("\nh or ? for help,  q to quit,    Stack Size=");
  s.write(std::to_string(values.stack_size()));
  s.write(" Mem Size=");
  s.write(std::to_string(values.memory_size()));
  s.write("  ");
  s.write(format_word(settings.number_format));
  s.write("(");
  s.write(std::to_string(settings.precision));
  s.write(")\n");
}

void show_macro_file_line(std::string_view file_name, bool slow_play) {
  Screen& s = screen();
  s.write("MacroFile \"");
  s.write(file_name);
  // The speed ends the text without a line end, so the caller decides what follows.
  s.write(slow_play ? "\"  slow" : "\"  fast");
}
