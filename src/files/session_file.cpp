#include "files/session_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "files/atomic_file_writer.h"
#include "files/file_helpers.h"
#include "files/link_target.h"
#include "files/session_lock.h"
#include "files/temporary_file.h"

namespace {

// The mark in the names of the session's temporary files, which tells them
// from any other file beside the session.
constexpr std::string_view kWriteMark = ".pelmora-";
constexpr std::size_t kRandomPartSize = 6;

// Far above the largest session (8,190 values of 50 bytes); a larger file is
// not one this program wrote.
constexpr std::size_t kLargestSession = 4u << 20;

std::string absolute_folder(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// The whole file, or nothing when it is larger than any session or a read fails.
std::optional<std::string> contents(std::FILE* file) {
  std::string text;
  // Room for it at once, rather than twice its size while it grows.
  struct stat st {};
  if (::fstat(::fileno(file), &st) == 0 && st.st_size > 0 &&
      static_cast<std::size_t>(st.st_size) <= kLargestSession)
    text.reserve(static_cast<std::size_t>(st.st_size) + 1);
  char buffer[65536];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
    text.append(buffer, n);
    if (text.size() > kLargestSession) return std::nullopt;
    if (n < sizeof buffer) return std::ferror(file) ? std::nullopt : std::optional(std::move(text));
  }
}

bool is_random_part(std::string_view part) {
  if (part.size() != kRandomPartSize) return false;
  for (const char c : part)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// A file a killed write left: regular, with no other link, and holding
// nothing or the start of a session.
bool is_left_by_a_write(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  char start[64];
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
    n = ::pread(fd, start, sizeof start, 0);
  ::close(fd);
  return n >= 0 && begins_like_a_session(std::string_view(start, static_cast<std::size_t>(n)));
}

}  // namespace

void make_session_folders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    ::mkdir(path.substr(0, slash).c_str(), 0700);  // one that exists stays as it is
}

std::string default_session_path() {
  std::string state = absolute_folder("XDG_STATE_HOME");
  if (state.empty()) {
    const std::string home = absolute_folder("HOME");
    if (home.empty()) return {};
    state = home + "/.local/state";
  }
  return state + "/pelmora/session";
}

void remove_session_leftovers(const std::string& path) {
  const std::string prefix = temporary_prefix(path, kWriteMark);
  const std::string folder = folder_of(prefix);
  const std::string start = prefix.substr(folder.size());
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(start) && is_random_part(name.substr(start.size())))
      found.push_back(folder + entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& file : found)
    if (is_left_by_a_write(file)) ::unlink(file.c_str());
}

namespace {

SessionFileRead read_session(const std::string& path) {
  SessionFileRead read;
  struct stat there {};
  // Missing, or a folder on the way is a file: no session there to keep.
  if (::stat(path.c_str(), &there) != 0 && (errno == ENOENT || errno == ENOTDIR)) return read;
  ReadableFile file = open_regular_file(path);
  std::optional<std::string> text = file.file ? contents(file.file.get()) : std::nullopt;
  if (!file.file || (!text && std::ferror(file.file.get()))) {
    read.outcome = SessionRead::kUnreadable;
    return read;
  }
  if (text) read.session = parse_session(*text);
  if (read.session) {
    read.outcome = SessionRead::kRead;
    return read;
  }
  // Not a session: perhaps another run's lock file, which stays where it is.
  if (const std::optional<pid_t> holder = record_lock_holder(::fileno(file.file.get()))) {
    read.outcome = SessionRead::kInUse;
    read.holder = *holder;
    return read;
  }
  read.outcome = SessionRead::kDamaged;
  read.kept = keep_damaged_file(path, ::fileno(file.file.get()));
  return read;
}

}  // namespace

SessionFileRead read_session_file(const std::string& path) {
  try {
    return read_session(path);
  } catch (const std::bad_alloc&) {
    SessionFileRead read;
    read.outcome = SessionRead::kNoMemory;
    return read;
  }
}

bool write_session_file(const std::string& path, const SessionRecord& session) {
  make_session_folders(path);
  AtomicFileWriter writer;
  return writer.open(path, Replacement::kNewFileOnly, kWriteMark) &&
         write_session_text(session, [&writer](std::string_view piece) { return writer.write(piece); }) &&
         writer.commit();
}
