// Every signal whose default ends the program puts the terminal back first,
// then ends the program as that signal would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "console/signal_defaults.h"
#include "console/terminal_mode.h"
#include "console/write_all.h"
#include "drain.h"

namespace {

TEST(SignalDefaults, EveryTerminatingSignalIsKnown) {
  const int ending[] = {SIGHUP,    SIGINT,   SIGQUIT,      SIGILL,       SIGTRAP, SIGABRT, SIGBUS,
                        SIGFPE,    SIGUSR1,  SIGSEGV,      SIGUSR2,      SIGPIPE, SIGALRM, SIGTERM,
                        SIGSTKFLT, SIGXCPU,  SIGXFSZ,      SIGVTALRM,    SIGPROF, SIGPOLL, SIGPWR,
                        SIGSYS,    SIGRTMIN, SIGRTMIN + 1, SIGRTMAX - 1, SIGRTMAX};
  for (int sig : ending) EXPECT_TRUE(signal_defaults::ends_program(sig)) << strsignal(sig);
  const int not_ending[] = {SIGKILL, SIGSTOP, SIGTSTP,  SIGTTIN, SIGTTOU, SIGCONT,
                            SIGCHLD, SIGURG,  SIGWINCH, 0,       NSIG};
  for (int sig : not_ending) EXPECT_FALSE(signal_defaults::ends_program(sig)) << sig;
}

struct Outcome {
  int status = 0;
  std::string sent;  // what the terminal received
  struct termios after {};
};

// A child takes the terminal into the program's modes and then gets the signal.
Outcome run_child_with_signal(int master, int slave, int sig) {
  Outcome outcome;
  pid_t child = ::fork();
  if (child == 0) {
    struct rlimit no_core {};
    ::setrlimit(RLIMIT_CORE, &no_core);
    int null = ::open("/dev/null", O_WRONLY);  // a sanitizer's report of a fault sent on purpose
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    if (!terminal_mode::enter(slave, slave)) ::_exit(2);
    write_all(slave, terminal_mode::screen_modes_on());
    terminal_mode::screen_modes_sent();
    ::kill(::getpid(), sig);
    ::_exit(3);  // the signal was survived
  }
  ::waitpid(child, &outcome.status, 0);
  outcome.sent = drain(master);
  ::tcgetattr(slave, &outcome.after);
  return outcome;
}

TEST(SignalRestore, EveryTerminatingSignalRestoresTheTerminalAndEndsByThatSignal) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  struct termios cooked {};
  ASSERT_EQ(::tcgetattr(slave, &cooked), 0);
  int checked = 0;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!signal_defaults::ends_program(sig)) continue;
    struct sigaction current {};
    // The C library keeps a few real-time signals for itself.
    if (::sigaction(sig, nullptr, &current) != 0) continue;
    Outcome o = run_child_with_signal(master, slave, sig);
    std::string name = std::to_string(sig) + " (" + strsignal(sig) + ")";
    ASSERT_TRUE(WIFSIGNALED(o.status) || WIFEXITED(o.status)) << name;
    EXPECT_FALSE(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 3) << name << ": survived";
    // A sanitizer may report a fault itself and exit; any other signal ends
    // the program as it would have without a handler.
    if (!signal_defaults::is_fault(sig)) {
      EXPECT_TRUE(WIFSIGNALED(o.status) && WTERMSIG(o.status) == sig) << name << ": status " << o.status;
    }
    EXPECT_NE(o.sent.find("\x1b[?1049l"), std::string::npos) << name << ": still on the alternate screen";
    EXPECT_NE(o.sent.find("\x1b[?2004l"), std::string::npos) << name << ": paste mode left on";
    EXPECT_EQ(o.after.c_lflag, cooked.c_lflag) << name;
    EXPECT_EQ(o.after.c_iflag, cooked.c_iflag) << name;
    EXPECT_EQ(o.after.c_oflag, cooked.c_oflag) << name;
    ::tcsetattr(slave, TCSANOW, &cooked);
    ++checked;
  }
  EXPECT_GT(checked, 50);
  ::close(master);
  ::close(slave);
}

}  // namespace
