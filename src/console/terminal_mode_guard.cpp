/*
 * Ties the process-wide terminal modes to the life of one object.
 */
#include "console/terminal_mode_guard.h"

#include "console/terminal_mode.h"

namespace terminal_mode {

Guard::Guard(int in_fd, int out_fd) : entered_(enter(in_fd, out_fd)) {}

Guard::~Guard() { leave(); }

void Guard::leave() {
  if (!entered_) return;
  // Cleared before leaving, so the destructor after an explicit leave() does nothing more.
  entered_ = false;
  terminal_mode::leave();
}

}  // namespace terminal_mode
