#include "files/temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "console/file_write_signals.h"
#include "files/link_target.h"

namespace {

constexpr std::string_view kSuffix = ".tmpXXXXXX";

std::size_t longest_name_in(const std::string& folder) {
  long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return most > 0 ? static_cast<std::size_t>(most) : std::size_t{NAME_MAX};
}

// The target's name with the suffix, cut so that it fits the folder.
std::string temporary_pattern(const std::string& target) {
  std::string folder = folder_of(target);
  std::string name = target.substr(folder.size());
  std::size_t most = longest_name_in(folder);
  std::size_t room = most > kSuffix.size() ? most - kSuffix.size() : 0;
  name.resize(std::min(name.size(), room));
  return folder + name + std::string(kSuffix);
}

}  // namespace

TemporaryFile::~TemporaryFile() { remove(); }

bool TemporaryFile::create(const std::string& target) {
  remove();
  std::string pattern = temporary_pattern(target);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  file_write_signals::Held held;
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  path_ = name.data();
  // Only one file can be registered; a second writer's file goes unprotected.
  registered_ = file_write_signals::remove_on_fatal_signal(path_.c_str());
  return true;
}

int TemporaryFile::rename_over(const std::string& target) {
  if (path_.empty()) return ENOENT;
  file_write_signals::Held held;
  if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
  if (registered_) file_write_signals::forget_temporary_file();
  registered_ = false;
  path_.clear();
  return 0;
}

void TemporaryFile::remove() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (path_.empty()) return;
  file_write_signals::Held held;
  ::unlink(path_.c_str());
  if (registered_) file_write_signals::forget_temporary_file();
  registered_ = false;
  path_.clear();
}
