#include "console/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace end_signals {
namespace {

constexpr int kSignals[] = {SIGHUP, SIGTERM};

// Everything the handler touches.
volatile sig_atomic_t g_requested = 0;
int g_wake[2] = {-1, -1};
bool g_deferred[2] = {};

extern "C" void on_end_signal(int sig) {
  const int saved_errno = errno;
  if (g_requested == 0) g_requested = sig;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(g_wake[1], &byte, 1);
  errno = saved_errno;
}

bool open_wake_pipe() {
  if (g_wake[0] >= 0) return true;
  if (::pipe(g_wake) != 0) return false;
  for (int fd : g_wake) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

}  // namespace

void defer() {
  if (!open_wake_pipe()) return;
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

int requested() { return g_requested; }

int wake_fd() { return g_wake[0]; }

// The signals were not ignored when deferred (else they are not deferred),
// so their action before was the default or the terminal's, which only
// restores the terminal, done by now.
void raise_requested() {
  const int sig = g_requested;
  if (sig == 0) return;
  ::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
}

}  // namespace end_signals
