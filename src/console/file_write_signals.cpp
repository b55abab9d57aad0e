#include "console/file_write_signals.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/end_signals.h"
#include "console/signal_defaults.h"

namespace file_write_signals {
namespace {

constexpr int kMaxSignal = NSIG;

// Everything the handler touches. Registering and forgetting hold every
// signal back, so the handler never sees them half changed.
char g_path[PATH_MAX];
volatile sig_atomic_t g_registered = 0;
struct sigaction g_previous[kMaxSignal];
bool g_installed[kMaxSignal] = {};

extern "C" void on_fatal_signal(int sig, siginfo_t* info, void*);

bool handled_here(int sig) {
  struct sigaction current {};
  return ::sigaction(sig, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) &&
         current.sa_sigaction == on_fatal_signal;
}

extern "C" void on_fatal_signal(int sig, siginfo_t* info, void*) {
  int saved_errno = errno;
  if (g_registered) {
    ::unlink(g_path);
    g_registered = 0;
  }
  if (sig > 0 && sig < kMaxSignal && g_installed[sig]) {
    ::sigaction(sig, &g_previous[sig], nullptr);
    g_installed[sig] = false;
  } else if (handled_here(sig)) {
    ::signal(sig, SIG_DFL);
  }
  // Otherwise another thread put the action before back while this signal
  // was on its way to this handler: raising it again reaches that action.
  // A real fault happens again when the handler returns, now reaching the
  // action before; any other signal is sent again to reach it.
  if (!signal_defaults::is_fault(sig) || info == nullptr || info->si_code <= 0) ::raise(sig);
  errno = saved_errno;
}

void install_handlers() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    // A deferred end signal ends nothing before the write is done.
    if (!signal_defaults::ends_program(sig) || end_signals::defers(sig)) continue;
    struct sigaction previous {};
    if (::sigaction(sig, nullptr, &previous) != 0) continue;
    // An ignored signal ends nothing (SIGXFSZ while writing, nohup).
    if (previous.sa_handler == SIG_IGN && !(previous.sa_flags & SA_SIGINFO)) continue;
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigfillset(&action.sa_mask);
    if (::sigaction(sig, &action, &g_previous[sig]) == 0) g_installed[sig] = true;
  }
}

void remove_handlers() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    if (g_installed[sig]) ::sigaction(sig, &g_previous[sig], nullptr);
    g_installed[sig] = false;
  }
}

}  // namespace

SizeLimitAsError::SizeLimitAsError() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  saved_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
}

SizeLimitAsError::~SizeLimitAsError() {
  if (saved_) ::sigaction(SIGXFSZ, &previous_, nullptr);
}

Held::Held() {
  sigset_t all;
  sigfillset(&all);
  saved_ = ::sigprocmask(SIG_BLOCK, &all, &previous_) == 0;
}

Held::~Held() {
  if (saved_) ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

bool remove_on_fatal_signal(const char* path) {
  std::size_t length = std::strlen(path);
  if (g_registered || length >= sizeof g_path) return false;
  Held held;
  std::memcpy(g_path, path, length + 1);
  g_registered = 1;
  install_handlers();
  return true;
}

void forget_temporary_file() {
  Held held;
  g_registered = 0;
  remove_handlers();
}

}  // namespace file_write_signals
