// The signals while a file is written: the file-size limit fails a write
// instead of ending the program, and a signal that ends the program removes
// the registered temporary file first, then ends it as that signal would
// (the terminal put back too, when the program has it in its modes).

#include "console/file_write_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/signal_defaults.h"
#include "console/terminal_mode.h"
#include "console/write_all.h"
#include "drain.h"

namespace {

std::string scratch_file() {
  char name[] = "/tmp/pelmora-signal-XXXXXX";
  int fd = ::mkstemp(name);
  if (fd >= 0) ::close(fd);
  return name;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void quiet_child() {
  struct rlimit no_core {};
  ::setrlimit(RLIMIT_CORE, &no_core);
  int null = ::open("/dev/null", O_WRONLY);  // a sanitizer's report of a fault sent on purpose
  if (null >= 0) ::dup2(null, STDERR_FILENO);
}

// A child registers the file (with the terminal in the program's modes when
// slave >= 0) and then gets the signal; its wait status.
int status_after_signal(const std::string& path, int sig, int slave, bool forget) {
  pid_t child = ::fork();
  if (child == 0) {
    quiet_child();
    if (slave >= 0) {
      if (!terminal_mode::enter(slave, slave)) ::_exit(2);
      write_all(slave, terminal_mode::screen_modes_on());
      terminal_mode::screen_modes_sent();
    }
    if (!file_write_signals::remove_on_fatal_signal(path.c_str())) ::_exit(4);
    if (forget) file_write_signals::forget_temporary_file();
    ::kill(::getpid(), sig);
    ::_exit(3);  // the signal was survived
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

bool can_handle(int sig) {
  struct sigaction current {};
  // The C library keeps a few real-time signals for itself.
  return signal_defaults::ends_program(sig) && ::sigaction(sig, nullptr, &current) == 0;
}

void expect_ended_by(int status, int sig, const std::string& name) {
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << name << ": survived";
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << name << ": not registered";
  // A sanitizer may report a fault itself and exit.
  if (!signal_defaults::is_fault(sig)) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << name << ": status " << status;
  }
}

TEST(RemoveOnFatalSignal, EveryTerminatingSignalRemovesTheFileAndEndsByThatSignal) {
  int checked = 0;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!can_handle(sig)) continue;
    std::string name = std::to_string(sig) + " (" + strsignal(sig) + ")";
    std::string path = scratch_file();
    int status = status_after_signal(path, sig, -1, false);
    expect_ended_by(status, sig, name);
    EXPECT_FALSE(exists(path)) << name << ": the file was left";
    ::unlink(path.c_str());
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

// With the terminal in the program's modes: the file goes, and the terminal
// is put back all the same.
TEST(RemoveOnFatalSignal, TheTerminalIsStillPutBack) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  struct termios cooked {};
  ASSERT_EQ(::tcgetattr(slave, &cooked), 0);
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ, SIGSEGV, SIGABRT}) {
    std::string name = strsignal(sig);
    std::string path = scratch_file();
    int status = status_after_signal(path, sig, slave, false);
    expect_ended_by(status, sig, name);
    EXPECT_FALSE(exists(path)) << name << ": the file was left";
    EXPECT_NE(drain(master).find("\x1b[?1049l"), std::string::npos)
        << name << ": still on the alternate screen";
    struct termios after {};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, cooked.c_lflag) << name;
    ::tcsetattr(slave, TCSANOW, &cooked);
    ::unlink(path.c_str());
  }
  ::close(master);
  ::close(slave);
}

TEST(RemoveOnFatalSignal, AForgottenFileStays) {
  std::string path = scratch_file();
  int status = status_after_signal(path, SIGTERM, -1, true);
  expect_ended_by(status, SIGTERM, "SIGTERM");
  EXPECT_TRUE(exists(path));
  ::unlink(path.c_str());
}

// Exit codes of the child below.
enum SizeLimitChild { kNotShort = 10, kNotRefused, kSurvivedAfter };

TEST(SizeLimitAsError, AWritePastTheLimitFailsOnlyWhileAFileIsWritten) {
  std::string path = scratch_file();
  pid_t child = ::fork();
  if (child == 0) {
    quiet_child();
    struct rlimit small {};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    const std::string text(100, 'x');
    {
      file_write_signals::SizeLimitAsError while_writing;
      if (::write(fd, text.data(), text.size()) != 10) ::_exit(kNotShort);
      if (::write(fd, text.data(), text.size()) != -1 || errno != EFBIG) ::_exit(kNotRefused);
    }
    // The default is back: the next write past the limit ends the program.
    [[maybe_unused]] ssize_t n = ::write(fd, text.data(), text.size());
    ::_exit(kSurvivedAfter);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  ::unlink(path.c_str());
}

}  // namespace
