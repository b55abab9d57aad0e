// What --session says at start is longer than a screen row: on the screen
// it breaks at blanks, so that every word stays whole, and reads as the
// message itself once its rows are joined again.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/session.h"
#include "files/session_lock.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

// The rows above the request for a key, joined at blanks.
std::string message_rows(const Session& s) {
  std::string joined;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string line = s.line(row);
    if (line.starts_with("Hit any key")) return joined;
    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
  }
  return "<no request for a key>";
}

std::string shown_at_start() {
  Session s({"--session=s"});
  EXPECT_FALSE(s.run()) << "the message waits for a key";
  finish_session();  // as the program's end would: later runs have no session
  return message_rows(s);
}

// A process that holds the session's lock while the function runs.
void while_another_process_holds(const std::function<void(pid_t)>& then) {
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(done[1]);
    SessionLock lock;
    char c = lock.take("s") == SessionLockState::kHeld ? 'y' : 'n';
    [[maybe_unused]] ssize_t w = ::write(ready[1], &c, 1);
    [[maybe_unused]] ssize_t r = ::read(done[0], &c, 1);
    ::_exit(0);
  }
  ::close(done[0]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  then(child);
  ::close(done[1]);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(SessionMessages, BreakAtBlanks) {
  {
    ScratchDir dir;
    write_bytes("s", "not a session\n");
    EXPECT_EQ(shown_at_start(),
              "The session file \"s\" is damaged; it is kept as \"s.damaged\", and the run starts from the "
              "defaults.");
  }
  {
    ScratchDir dir;
    ASSERT_EQ(::mkdir("s", 0700), 0);
    EXPECT_EQ(shown_at_start(),
              "The session file \"s\" cannot be read; it is left as it is, and this run will not write the "
              "session.");
  }
  {
    ScratchDir dir;
    while_another_process_holds([](pid_t holder) {
      EXPECT_EQ(shown_at_start(), "The session file \"s\" is in use by process " + std::to_string(holder) +
                                      "; this run will not write the session.");
    });
  }
}

}  // namespace
