#include "console/end_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "console/wake_pipe.h"

namespace end_signals {

// Everything the handler touches: this and the wake pipe.
volatile sig_atomic_t detail::requested = 0;

namespace {

constexpr int kSignals[] = {SIGHUP, SIGTERM};

bool g_deferred[2] = {};

extern "C" void on_end_signal(int sig) {
  const int saved_errno = errno;
  if (detail::requested == 0) detail::requested = sig;
  wake_pipe::wake();
  errno = saved_errno;
}

}  // namespace

void defer() {
  if (!wake_pipe::open()) return;
  for (int i = 0; i < 2; ++i) {
    if (g_deferred[i]) continue;
    struct sigaction previous {};
    if (::sigaction(kSignals[i], nullptr, &previous) != 0) continue;
    if (previous.sa_handler == SIG_IGN && !(previous.sa_flags & SA_SIGINFO)) continue;
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns at once
    if (::sigaction(kSignals[i], &action, nullptr) == 0) g_deferred[i] = true;
  }
}

bool defers(int sig) {
  for (int i = 0; i < 2; ++i)
    if (kSignals[i] == sig && g_deferred[i]) return true;
  return false;
}

// The signals were not ignored when deferred (else they are not deferred),
// so their action before was the default or the terminal's, which only
// restores the terminal, done by now.
void raise_requested() {
  const int sig = detail::requested;
  if (sig == 0) return;
  ::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
}

}  // namespace end_signals
