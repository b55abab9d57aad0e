#include "app/division_refusal.h"

#include "console/console.h"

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
