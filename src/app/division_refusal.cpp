#include "app/division_refusal.h"

#include "console/console.h"
#include "console/tell_user.h"

void report_division_error() {
  Screen& s = screen();
  s.clear();
  s.write("\n\n\n\n\n\n\n\n\n");
  s.write("\n");
  s.write("      ATTEMPT TO DEVIDE BY ZERO or some such thing\n\n");
  s.write("\n");
  s.write("        OPERATION IGNORED\n\n");
  s.write("\n");
  // The key comes from the keyboard itself, so that a macro cannot run past a
  // refused step unseen.
  tell_and_wait("                   hit any key to continue...", KeysAhead::kKeep);
  s.clear();
}
