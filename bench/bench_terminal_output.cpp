// The real program in a pseudo-terminal, as a terminal would see it: how long
// until the first frame arrives, how many bytes each frame costs, and how much
// memory the process needs at its peak.
//
// The program is build/<preset>/pelmora beside this benchmark's folder, or
// the one named by the environment variable PELMORA_PROGRAM.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string program_path() {
  if (const char* p = std::getenv("PELMORA_PROGRAM")) return p;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "pelmora").string();
}

class PtyProgram {
 public:
  explicit PtyProgram(const std::string& path = program_path(), int rows = 25) {
    struct winsize size {};
    size.ws_col = 80;
    size.ws_row = static_cast<unsigned short>(rows);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::setenv("TERM", "xterm", 1);
      ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;
  ~PtyProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  bool started() const { return pid_ > 0; }

  // Waits for output, then reads until the program has been quiet a while:
  // one frame, since the program writes each frame at once.
  std::string frame(int first_wait_ms = 5000, int quiet_ms = 40) {
    std::string bytes;
    int wait = first_wait_ms;
    for (;;) {
      struct pollfd fd = {master_, POLLIN, 0};
      if (::poll(&fd, 1, wait) != 1) return bytes;
      char buffer[8192];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return bytes;
      bytes.append(buffer, static_cast<std::size_t>(n));
      wait = quiet_ms;
    }
  }

  // Blocks until the first byte of output; the time it arrived.
  Clock::time_point first_output() {
    struct pollfd fd = {master_, POLLIN, 0};
    ::poll(&fd, 1, 5000);
    return Clock::now();
  }

  void type(const std::string& keys) {
    [[maybe_unused]] ssize_t n = ::write(master_, keys.data(), keys.size());
  }

  // Quits the calculator and gives its peak resident memory in kilobytes.
  long quit_and_peak_rss_kb() {
    type("q\r");
    frame(2000, 40);
    struct rusage usage {};
    int status = 0;
    for (int tries = 0; tries < 200; ++tries) {
      pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
      if (done == pid_) {
        pid_ = -1;
        return usage.ru_maxrss;
      }
      ::usleep(10000);
    }
    return -1;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

void BM_StartupToFirstFrame(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    PtyProgram program;
    if (!program.started()) {
      state.SkipWithError("cannot start the program");
      return;
    }
    auto first = program.first_output();
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    program.frame(100, 20);
    peak = std::max(peak, program.quit_and_peak_rss_kb());
  }
  state.counters["peak_rss_kb"] = static_cast<double>(peak);
}
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The same measure for a program that only prints a word: what starting any
// process in a pseudo-terminal costs on this machine, for comparison.
void BM_BaselineEchoToFirstOutput(benchmark::State& state) {
  for (auto _ : state) {
    auto start = Clock::now();
    PtyProgram program("/bin/echo");
    if (!program.started()) {
      state.SkipWithError("cannot start /bin/echo");
      return;
    }
    auto first = program.first_output();
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    program.frame(100, 20);
  }
}
BENCHMARK(BM_BaselineEchoToFirstOutput)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The bytes of the first frame, of the frame after one digit typed, and of
// the frame after 3 Enter 4 +. Each key waits for the frame before it, as a
// person would, so no key counts as typed ahead. The argument is the window's
// number of rows (80 columns).
void BM_FrameBytes(benchmark::State& state) {
  for (auto _ : state) {
    PtyProgram program(program_path(), static_cast<int>(state.range(0)));
    if (!program.started()) {
      state.SkipWithError("cannot start the program");
      return;
    }
    std::string first = program.frame();
    program.type("3");
    std::string digit = program.frame();
    program.type("\r");
    program.frame();
    program.type("4");
    program.frame();
    program.type("+");
    std::string sum = program.frame();
    long peak = program.quit_and_peak_rss_kb();
    state.counters["first_frame_bytes"] = static_cast<double>(first.size());
    state.counters["one_digit_bytes"] = static_cast<double>(digit.size());
    state.counters["after_3_enter_4_plus_bytes"] = static_cast<double>(sum.size());
    state.counters["peak_rss_kb"] = static_cast<double>(peak);
  }
}
BENCHMARK(BM_FrameBytes)->Arg(25)->Arg(24)->Iterations(1)->Unit(benchmark::kMillisecond);

// The phasor diagram of a balanced three-phase set: the bytes of the frame
// that shows it after the calculator screen, of the frame back after a key,
// and the time from the Enter of phasor to the first byte of that frame. Each line
// waits for its frame, as a person would. The argument is the window's rows.
void BM_PhasorFrameBytes(benchmark::State& state) {
  for (auto _ : state) {
    PtyProgram program(program_path(), static_cast<int>(state.range(0)));
    if (!program.started()) {
      state.SkipWithError("cannot start the program");
      return;
    }
    program.frame();
    for (const char* line : {"230d120\r", "230d-120\r", "230d0\r", "phasor"}) {
      program.type(line);
      program.frame();
    }
    const auto enter = Clock::now();
    program.type("\r");
    const auto shown = program.first_output();
    std::string diagram = program.frame();
    program.type("k");
    std::string back = program.frame();
    program.quit_and_peak_rss_kb();
    if (diagram.find("PHASOR DIAGRAM") == std::string::npos) {
      state.SkipWithError("no diagram arrived");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - enter).count());
    state.counters["diagram_bytes"] = static_cast<double>(diagram.size());
    state.counters["back_bytes"] = static_cast<double>(back.size());
  }
}
BENCHMARK(BM_PhasorFrameBytes)
    ->Arg(25)
    ->Arg(24)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
