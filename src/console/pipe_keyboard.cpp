#include "console/pipe_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/end_of_run.h"
#include "console/end_signals.h"
#include "console/final_text.h"
#include "console/wake_pipe.h"
#include "console/write_all.h"

// With SIGHUP and SIGTERM deferred, the wait for input also ends when one
// of them arrives, however close to the wait it came.
void PipeKeyboard::wait_for_input_or_end() {
  const int wake = wake_pipe::read_fd();
  if (wake >= 0) {
    struct pollfd fds[2] = {{in_fd_, POLLIN, 0}, {wake, POLLIN, 0}};
    while (!end_signals::requested() && ::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
  }
  if (end_signals::requested()) throw EndOfRun{false};
}

void PipeKeyboard::read_more() {
  std::vector<DecodedKey> decoded;
  // An ESC at the end of what has arrived may start a sequence whose rest
  // is still on its way; past the timeout it is the ESC key.
  if (decoder_.awaiting_more()) {
    struct pollfd fd = {in_fd_, POLLIN, 0};
    int ready = ::poll(&fd, 1, kEscapeTimeoutMs);
    if (ready == 0) {
      decoder_.time_out(decoded);
      keys_.insert(keys_.end(), decoded.begin(), decoded.end());
      return;
    }
  }
  wait_for_input_or_end();
  unsigned char buffer[4096];
  ssize_t n = ::read(in_fd_, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return;
  if (n < 0 && errno == EAGAIN) {  // a non-blocking descriptor handed down to us
    struct pollfd fd = {in_fd_, POLLIN, 0};
    ::poll(&fd, 1, -1);
    return;
  }
  if (n <= 0) {
    decoder_.time_out(decoded);
    at_end_ = true;
  }
  for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], decoded);
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
}

std::optional<unsigned char> PipeKeyboard::next_key() {
  while (keys_.empty()) {
    if (at_end_) return std::nullopt;
    read_more();
  }
  unsigned char byte = keys_.front().byte;
  keys_.pop_front();
  return byte;
}

bool PipeKeyboard::input_ended() {
  while (keys_.empty() && !at_end_) read_more();
  return keys_.empty();
}

int PipeKeyboard::read_byte() {
  std::optional<unsigned char> key = next_key();
  if (!key) throw EndOfRun{true};
  return *key;
}

bool PipeKeyboard::key_ahead(std::size_t n, unsigned char& byte) const {
  if (!tell_keys_ahead_ || n >= keys_.size()) return false;
  byte = keys_[n].byte;
  return true;
}

void PipeKeyboard::finish(bool) {
  if (finished_) return;
  finished_ = true;
  write_all(out_fd_, text_left_at_end(screen(), final_output(), set_));
}
