/*
 * Keeps one process-wide pipe whose write end signal handlers poke and whose read end the keyboard
 * polls and then empties.
 */
#include "console/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace wake_pipe {
namespace {

int g_ends[2] = {-1, -1};

}  // namespace

bool open() {
  // Later calls keep the existing ends.
  if (g_ends[0] >= 0) return true;
  if (::pipe(g_ends) != 0) return false;
  for (int fd : g_ends) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

int read_fd() { return g_ends[0]; }

void wake() {
  if (g_ends[1] < 0) return;
  const char byte = 1;
  // On a full pipe the byte is dropped, but the unread bytes already make the read end ready.
  [[maybe_unused]] ssize_t n = ::write(g_ends[1], &byte, 1);
}

void drain() {
  char buffer[64];
  // Stops at the first read that returns 0 or fails, which for this non-blocking end includes an
  // empty pipe.
  while (g_ends[0] >= 0 && ::read(g_ends[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace wake_pipe
