#include "files/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "console/write_all.h"

std::string_view skip_leading_blanks(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size()) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 33 && c <= 127) break;
    if (c == 0) return {};
    ++i;
  }
  return name.substr(i);
}

FilePtr open_for_reading(std::string_view name) {
  std::string path(name);
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  return FilePtr(std::fopen(path.c_str(), "rb"));
}

bool file_exists(std::string_view name) { return open_for_reading(name) != nullptr; }

namespace {

// The permissions a replaced file keeps, or those of a new file under the umask.
mode_t mode_for(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Replacing a symbolic link would cut it off from the file it names, so the
// file it leads to is the one replaced. A dangling link is replaced itself.
std::string resolved_target(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

// Renaming over a file needs only the folder's permission; a file its owner
// made read-only must stay as it is, as it would for a plain write.
bool existing_file_is_read_only(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return false;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace

bool write_file_atomically(std::string_view name, std::string_view content) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  std::string path = resolved_target(std::string(name));
  if (existing_file_is_read_only(path)) return false;
  std::string temp_pattern = path + ".tmpXXXXXX";
  std::vector<char> temp(temp_pattern.begin(), temp_pattern.end());
  temp.push_back('\0');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = write_all(fd, content) && ::fchmod(fd, mode_for(path)) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.data(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.data());
  return ok;
}
