#include "core/number_entry.h"

#include <cmath>

#include "core/calc_state.h"
#include "core/number_scan.h"
#include "core/unit_phasor.h"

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
  s.a = a.value;
  pos = a.end;
  if (!scan_char(line, pos, s.c1)) return s;
  s.items = 2;
  ScanResult b = scan_double(line, pos);
  if (!b.ok) return s;
  s.items = 3;
  s.b = b.value;
  pos = b.end;
  if (!scan_char(line, pos, s.c2)) return s;
  s.items = 4;
  return s;
}

void enter_real(const EntryScan& scan) {
  if (scan.items >= 1) stack_push({scan.a, 0.0});
}

void enter_complex(const EntryScan& scan) {
  if (scan.items < 3) return;
  const double a = scan.a;
  const double b = scan.b;
  switch (scan.c1) {
    case ',': stack_push({a, b}); break;
    case 'd':
    case 'D': stack_push(polar_at_degrees(a, b)); break;
    case 'r':
    case 'R': stack_push(from_polar(a, b)); break;
    case 'p':
    case 'P': stack_push(polar_at_half_turns(a, b)); break;
    default: break;
  }
}
