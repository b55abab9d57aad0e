// Through a pipe, passes whose screen nobody sees are not drawn. The same key
// streams run through the program with every frame drawn and with the
// shortcut must leave the same final screen, byte for byte, wherever the
// input ends: in the middle of a line, at a message waiting for a key, in
// the help browser or after a long run of quiet lines.

#include "app/unseen_frame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/pipe_keyboard.h"
#include "core/calc_state.h"
#include "shell/program.h"

namespace {

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Runs the whole program in a child process with the keys on its standard
// input, as the real program reads a pipe, and gives what it prints.
std::string final_screen(const std::string& keys, bool shortcut) {
  char path[] = "/tmp/pelmora_keys_XXXXXX";
  const int file = ::mkstemp(path);
  if (file < 0 || ::write(file, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    return "no key file";
  ::lseek(file, 0, SEEK_SET);
  ::unlink(path);
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    use_keyboard(std::make_unique<PipeKeyboard>(file, out[1], shortcut));
    MacroTable table;
    const char* arguments[] = {"pelmora"};
    run_program(1, arguments, table);
    keyboard().finish(false);
    std::_Exit(0);
  }
  ::close(out[1]);
  ::close(file);
  std::string text = read_all(out[0]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return text;
}

// Pieces of key streams: quiet lines that the shortcut passes by, and lines
// that touch the screen or wait for keys, so that the two meet.
const std::vector<std::string> kPieces = {
    "1.5,2\r",
    "3,-4*",
    "\r",
    "7+",
    "_",
    "*",
    "+",
    "2,1*",
    "4d30\r",
    "1r2*",
    "0.5p1_",
    "-2.5e7,3\r",
    "1e-300\r",
    "12\b3\r",
    "0/",
    "2/",
    "/",
    "ln\r",
    "i*",
    "j\r",
    "xy\r",
    "swap\r",
    "fix\r",
    "sci\r",
    "gen\r",
    "memb\r",
    "memc\r",
    "memh\r",
    "memp\r",
    "13\rsetprecision\r",
    ">1\r",
    ">7\r",
    "<1\r",
    "$note$\r",
    "\x1b",
    "x\r",
    "12 34\r",
    "5\rsetstackdisplaysize\r",
    "30\rsetstackdisplaysize\r",
    "clearall\r",
    "sqrt\r",
    "d\r",
    "r\r",
    "?",
    "\x1b",
    "z",
    " ",
    "recordmacro\r",
    "showmacros\r",
    // Numbers with SI prefixes: read scaled in eng, as ever elsewhere.
    "eng\r",
    "4k7\r",
    "2.2k*",
    "100p\r",
    "1E+",
    "4p0.5_",
    "i*",
};

TEST(UnseenFrames, TheFinalScreenIsTheOneEveryFrameDrawnGives) {
  std::mt19937 random(20240613);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int run = 0; run < 40; ++run) {
    std::string keys;
    const std::size_t pieces = 1 + pick(run % 4 == 0 ? 600 : 40);
    for (std::size_t p = 0; p < pieces; ++p) {
      // Mostly quiet lines, as batch work is.
      keys += pick(3) != 0 ? kPieces[pick(8)] : kPieces[pick(kPieces.size())];
    }
    if (run % 3 == 0) keys.resize(pick(keys.size()) + 1);  // the input ends anywhere
    const std::string drawn = final_screen(keys, false);
    const std::string fast = final_screen(keys, true);
    ASSERT_FALSE(drawn.empty());
    ASSERT_EQ(fast, drawn) << "run " << run << ", keys: " << keys;
  }
}

// Every piece as the last keys after quiet lines whose frames were not
// drawn: the input ends where that piece shows or asks something.
TEST(UnseenFrames, EachKindOfLineEndingTheInputShowsWhatItWould) {
  std::mt19937 random(99);
  for (const std::string& last : kPieces) {
    std::string keys;
    for (int p = 0; p < 20; ++p) keys += kPieces[std::uniform_int_distribution<std::size_t>(0, 7)(random)];
    keys += last;
    ASSERT_EQ(final_screen(keys, true), final_screen(keys, false)) << "keys: " << keys;
  }
}

// Enough quiet lines to fill several reads of the pipe: the frames between
// are not drawn, and the stack holds what the products give.
TEST(UnseenFrames, AStreamOfProductsEndsOnItsLastScreen) {
  std::string keys;
  for (int i = 0; i < 3000; ++i) keys += "1.5,2\r3,-4*\r";
  const std::string fast = final_screen(keys, true);
  EXPECT_EQ(fast, final_screen(keys, false));
  EXPECT_NE(fast.find("(12.5, 0) = 12.5 @ 0 degrees\n(12.5, 0) = 12.5 @ 0 degrees\n"), std::string::npos)
      << fast;
}

}  // namespace
