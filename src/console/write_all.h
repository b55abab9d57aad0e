#pragma once
// Writing a whole buffer to a file descriptor, through short writes and
// interruptions. Only write(2) is called, so signal handlers may use it too.

#include <cstddef>
#include <string_view>

// False when the descriptor stopped taking bytes before all were written.
bool write_all(int fd, const char* bytes, std::size_t size);

inline bool write_all(int fd, std::string_view bytes) { return write_all(fd, bytes.data(), bytes.size()); }
