/*
 * Classifies signal numbers by their default action, for deciding whether a caught signal should
 * still end the program.
 */
#include "console/signal_defaults.h"

#include <signal.h>

namespace signal_defaults {

bool ends_program(int sig) {
  // Zero, negatives and numbers past the system's range are rejected before the switch.
  if (sig <= 0 || sig >= NSIG) return false;
  switch (sig) {
    case SIGKILL:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGCONT:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH: return false;
    default: return true;
  }
}

bool is_fault(int sig) {
  switch (sig) {
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT: return true;
    default: return false;
  }
}

}  // namespace signal_defaults
