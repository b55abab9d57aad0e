#include "console/pipe_keyboard.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/console.h"

int PipeKeyboard::read_byte() {
  for (;;) {
    unsigned char b = 0;
    ssize_t n = ::read(STDIN_FILENO, &b, 1);
    if (n == 1) return b;
    if (n < 0 && errno == EINTR) continue;
    exit_program(true);
  }
}

void PipeKeyboard::finish(bool) {
  if (finished_) return;
  finished_ = true;
  std::string out = screen().text();
  out += '\n';
  const char* p = out.data();
  std::size_t left = out.size();
  while (left > 0) {
    ssize_t n = ::write(STDOUT_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}
