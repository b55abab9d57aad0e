#include "console/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/signal_defaults.h"
#include "console/wake_pipe.h"
#include "console/write_all.h"

namespace terminal_mode {
namespace {

constexpr char kScreenModesOn[] = "\x1b[?1049h\x1b[?2004h";
// CAN first: it cancels any sequence a frame write left half sent.
constexpr char kScreenModesOff[] = "\x18\x1b[0m\x1b[?2004l\x1b[?1049l\x1b[?25h";

constexpr int kMaxSignal = NSIG;

// Everything a signal handler may touch.
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_screen_modes_on = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_resumed = 0;
int g_in_fd = -1;
int g_out_fd = -1;
struct termios g_saved;
struct sigaction g_previous[kMaxSignal];
bool g_installed[kMaxSignal] = {};
bool g_atexit_registered = false;

// Async-signal-safe: write() and tcsetattr() only.
void restore_now() {
  if (!g_active) return;
  if (g_screen_modes_on) {
    write_all(g_out_fd, kScreenModesOff, sizeof kScreenModesOff - 1);
    g_screen_modes_on = 0;
  }
  ::tcsetattr(g_in_fd, TCSANOW, &g_saved);
}

struct termios raw_from(const struct termios& cooked) {
  struct termios raw = cooked;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void put_back_previous(int sig) {
  if (sig > 0 && sig < kMaxSignal && g_installed[sig]) ::sigaction(sig, &g_previous[sig], nullptr);
}

extern "C" void on_terminating_signal(int sig) {
  restore_now();
  put_back_previous(sig);
  ::raise(sig);  // delivered once this handler returns, with the old action
}

extern "C" void on_crash_signal(int sig, siginfo_t* info, void*) {
  restore_now();
  put_back_previous(sig);
  // A real fault happens again when the handler returns, now reaching the old
  // action (a core dump, or a sanitizer's report). One sent by kill() or
  // raise() does not, so it is sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(sig);
}

extern "C" void on_stop_signal(int) {
  int saved_errno = errno;
  restore_now();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(SIGTSTP, &dfl, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // the process stops here until SIGCONT
  struct sigaction again {};
  again.sa_handler = on_stop_signal;
  sigemptyset(&again.sa_mask);
  again.sa_flags = SA_RESTART;
  ::sigaction(SIGTSTP, &again, nullptr);
  g_resumed = 1;
  wake_pipe::wake();
  errno = saved_errno;
}

extern "C" void on_continue_signal(int) {
  int saved_errno = errno;
  g_resumed = 1;
  wake_pipe::wake();
  errno = saved_errno;
}

extern "C" void on_window_change(int) {
  int saved_errno = errno;
  g_resized = 1;
  wake_pipe::wake();
  errno = saved_errno;
}

void install(int sig, struct sigaction& action) {
  struct sigaction previous {};
  if (::sigaction(sig, nullptr, &previous) != 0) return;
  // A signal the caller chose to ignore (nohup) stays ignored.
  if (previous.sa_handler == SIG_IGN && !(previous.sa_flags & SA_SIGINFO)) return;
  sigemptyset(&action.sa_mask);
  if (::sigaction(sig, &action, &g_previous[sig]) == 0) g_installed[sig] = true;
}

// Every signal whose default would end the program restores the terminal
// first; stop, continue and window changes are followed.
bool handler_for(int sig, struct sigaction& action) {
  if (sig == SIGTSTP) {
    action.sa_handler = on_stop_signal;
    action.sa_flags = SA_RESTART;
  } else if (sig == SIGCONT) {
    action.sa_handler = on_continue_signal;
    action.sa_flags = SA_RESTART;
  } else if (sig == SIGWINCH) {
    action.sa_handler = on_window_change;
    action.sa_flags = SA_RESTART;
  } else if (signal_defaults::is_fault(sig)) {
    action.sa_sigaction = on_crash_signal;
    action.sa_flags = SA_SIGINFO;
  } else if (signal_defaults::ends_program(sig)) {
    action.sa_handler = on_terminating_signal;
  } else {
    return false;
  }
  return true;
}

void install_handlers() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    struct sigaction action {};
    if (handler_for(sig, action)) install(sig, action);
  }
}

void remove_handlers() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    put_back_previous(sig);
    g_installed[sig] = false;
  }
}

extern "C" void leave_at_exit() { leave(); }

}  // namespace

bool enter(int in_fd, int out_fd) {
  if (g_active) return true;
  struct termios cooked {};
  if (::tcgetattr(in_fd, &cooked) != 0) return false;
  if (!wake_pipe::open()) return false;
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_saved = cooked;
  struct termios raw = raw_from(cooked);
  if (::tcsetattr(in_fd, TCSANOW, &raw) != 0) return false;
  g_active = 1;
  install_handlers();
  if (!g_atexit_registered) {
    std::atexit(leave_at_exit);
    g_atexit_registered = true;
  }
  return true;
}

std::string_view screen_modes_on() { return kScreenModesOn; }

void screen_modes_sent() { g_screen_modes_on = 1; }

void leave() {
  if (!g_active) return;
  restore_now();
  g_active = 0;
  remove_handlers();
}

Events take_events() {
  Events events;
  if (g_resized) {
    g_resized = 0;
    events.resized = true;
  }
  if (g_resumed) {
    g_resumed = 0;
    events.resumed = true;
  }
  return events;
}

void reenter_after_resume() {
  if (!g_active) return;
  // The settings saved at the start stay the ones to restore: after a plain
  // SIGSTOP the terminal is still raw, so reading them again now would lose them.
  struct termios raw = raw_from(g_saved);
  ::tcsetattr(g_in_fd, TCSANOW, &raw);
  g_screen_modes_on = 0;
}

}  // namespace terminal_mode
