/*
 * Keeps calling write() on the rest of the buffer until none remains.
 */
#include "console/write_all.h"

#include <unistd.h>

#include <cerrno>

bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    // A zero count or any error other than EINTR ends the loop.
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}
