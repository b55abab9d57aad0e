#include "core/number_entry.h"

#include <cmath>

#include "core/calc_state.h"
#include "core/number_scan.h"

namespace {

// A non-blank character after optional white space.
bool scan_char(std::string_view text, std::size_t& pos, char& c) {
  pos = skip_white_space(text, pos);
  if (pos >= text.size()) return false;
  c = text[pos++];
  return true;
}

Complex from_polar(double magnitude, double angle) {
  return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

}  // namespace

EntryScan scan_entry_line(std::string_view line) {
  EntryScan s;
  std::size_t pos = 0;
  ScanResult a = scan_double(line, pos);
  if (!a.ok) return s;
  s.items = 1;
  pos = a.end;
  if (!scan_char(line, pos, s.c1)) return s;
  s.items = 2;
  ScanResult b = scan_double(line, pos);
  if (!b.ok) return s;
  s.items = 3;
  pos = b.end;
  if (!scan_char(line, pos, s.c2)) return s;
  s.items = 4;
  return s;
}

void enter_real(std::string_view text) {
  ScanResult a = scan_double(text, 0);
  if (a.ok) stack_push({a.value, 0.0});
}

void enter_complex(std::string_view text) {
  ScanResult a = scan_double(text, 0);
  if (!a.ok) return;
  std::size_t pos = a.end;
  char c = 0;
  if (!scan_char(text, pos, c)) return;
  ScanResult b = scan_double(text, pos);
  if (!b.ok) return;
  switch (c) {
    case ',': stack_push({a.value, b.value}); break;
    case 'd':
    case 'D': stack_push(from_polar(a.value, kPi * b.value / 180.0)); break;
    case 'r':
    case 'R': stack_push(from_polar(a.value, b.value)); break;
    case 'p':
    case 'P': stack_push(from_polar(a.value, kPi * b.value)); break;
    default: break;
  }
}
