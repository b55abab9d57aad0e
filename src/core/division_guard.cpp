#include "core/division_guard.h"

#include <cmath>

#include "console/console.h"
#include "core/calc_state.h"

bool guard_allows(double magnitude) {
  return !std::isnan(magnitude) && magnitude >= kDivisorThreshold;
}

bool guard_allows(Complex value) {
  if (std::isnan(value.real()) || std::isnan(value.imag())) return false;
  return guard_allows(std::hypot(value.real(), value.imag()));
}

namespace {

// The key that ends the message comes from the keyboard itself, never from a
// playing macro, so that a macro cannot run past a refused step unseen. An
// extended key is read whole, so that its code does not reach the entry line.
void wait_for_one_key() {
  if (keyboard().read_byte() == 0) keyboard().read_byte();
}

}  // namespace

void report_division_error() {
  Screen& s = screen();
  s.clear();
  s.write("\n\n\n\n\n\n\n\n\n");
  s.write("\n");
  s.write("      ATTEMPT TO DEVIDE BY ZERO or some such thing\n\n");
  s.write("\n");
  s.write("        OPERATION IGNORED\n\n");
  s.write("\n");
  s.write("                   hit any key to continue...");
  wait_for_one_key();
  s.clear();
}
