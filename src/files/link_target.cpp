/*
 * Resolves a path one symbolic link at a time with lstat and readlink, and checks each link
 * against the protected_symlinks rule before reading it. A relative target is joined to the folder
 * of the link that held it. The first name that lstat cannot find, or finds not to be a link, is
 * the answer.
 */
#include "files/link_target.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinkHops = 40;

// The kernel's rule for following a link (fs.protected_symlinks).
bool may_follow(const struct stat& link, const struct stat& folder) {
  // A link owned by uid 1000, met by uid 1001 in a root-owned folder of mode 1777, is refused; the
  // same link in a folder of mode 0755 is followed.
  if (link.st_uid == ::geteuid()) return true;
  constexpr mode_t kOpenToAll = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & kOpenToAll) != kOpenToAll) return true;
  return folder.st_uid == link.st_uid;
}

bool may_follow(const std::string& path, const struct stat& link) {
  std::string folder = folder_of(path);
  struct stat st {};
  return ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && may_follow(link, st);
}

std::optional<std::string> read_link(const std::string& path) {
  std::vector<char> to(PATH_MAX);
  ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
  // A target that fills the whole buffer may have been cut, and an empty one has no front(), so
  // both are refused.
  if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return std::nullopt;
  return std::string(to.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // "a/b/c" gives "a/b/", and "/c" gives "/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<std::string> link_target(std::string path) {
  for (int hop = 0; hop < kMostLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    if (!may_follow(path, st)) return std::nullopt;
    std::optional<std::string> next = read_link(path);
    if (!next) return std::nullopt;
    if (next->front() == '/') {
      path = std::move(*next);
    } else {
      path = folder_of(path) + *next;
    }
  }
  return std::nullopt;
}
