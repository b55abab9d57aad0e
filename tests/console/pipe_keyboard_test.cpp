#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "console/console.h"
#include "console/pipe_keyboard.h"

namespace {

using namespace std::string_literals;

// Every key byte the pipe keyboard reads from input, up to its end.
std::string keys_from(const std::string& input) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(fds[1]);
  PipeKeyboard kb(fds[0], -1);
  std::string keys;
  while (std::optional<unsigned char> k = kb.next_key()) keys += static_cast<char>(*k);
  ::close(fds[0]);
  return keys;
}

TEST(PipeKeyboard, DecodesEscapeSequencesLikeATerminal) {
  struct Case {
    std::string input, keys;
  };
  const Case cases[] = {
      {"3\r4+", "3\r4+"},
      {"12\x1b[A34",
       "12\0\x48"s
       "34"},
      {"\x1b[15;2~", "\0\x58"s},
      {"\x1b"
       "a",
       "\0\x1e"s},
      {"x\x7f", "x\b"},
      {"a\r\nb\nc", "a\rb\rc"},  // a file with either line end
      {"q\x1b", "q\x1b"},        // ESC at the very end is the ESC key
      {"q\x1b[1;5", "q"},        // a sequence cut short by the end is dropped
      {"\x1b[999~z", "z"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(keys_from(c.input), c.keys) << c.input;
}

TEST(PipeKeyboard, AnEscWithNothingAfterItDoesNotWaitForTheEndOfInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "\x1b", 1), 1);
  PipeKeyboard kb(fds[0], -1);
  auto start = std::chrono::steady_clock::now();
  std::optional<unsigned char> k = kb.next_key();  // the writer stays open
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(k, std::optional<unsigned char>(27));
  EXPECT_LT(waited, std::chrono::seconds(1));
  ::close(fds[1]);
  EXPECT_EQ(kb.next_key(), std::nullopt);
  ::close(fds[0]);
}

// The final screen goes to standard output, which may be a terminal: bytes
// that a terminal would obey never reach it raw.
TEST(PipeKeyboard, TheFinalScreenIsPrintedAsSafeText) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  screen().clear();
  screen().write(
      "3\x1b]0;title\x07\n\x9b"
      "2J ok");
  PipeKeyboard kb(-1, fds[1]);
  kb.finish(true);
  kb.finish(true);  // a second end prints nothing more
  ::close(fds[1]);
  char buffer[256];
  ssize_t n = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  screen().clear();
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)), "3?]0;title?\n?2J ok\n");
}

}  // namespace
