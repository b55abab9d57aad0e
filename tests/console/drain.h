#pragma once
// What a child has written to the terminal so far: everything readable from
// fd until it stays quiet for 10 ms.

#include <poll.h>
#include <unistd.h>

#include <string>

inline std::string drain(int fd) {
  std::string out;
  char buffer[4096];
  struct pollfd p = {fd, POLLIN, 0};
  while (::poll(&p, 1, 10) == 1) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}
