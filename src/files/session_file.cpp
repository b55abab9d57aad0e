#include "files/session_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "files/file_helpers.h"

namespace {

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
  char buffer[65536];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
    text.append(buffer, n);
    if (text.size() > kLargestSession) return std::nullopt;
    if (n < sizeof buffer) return std::ferror(file) ? std::nullopt : std::optional(std::move(text));
  }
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

SessionFileRead read_session_file(const std::string& path) {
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
  read.outcome = SessionRead::kDamaged;
  read.kept = keep_damaged_file(path, ::fileno(file.file.get()));
  return read;
}

bool write_session_file(const std::string& path, const SessionRecord& session) {
  make_session_folders(path);
  return write_file_outcome(path, format_session(session), Replacement::kNewFileOnly) ==
         WriteOutcome::kWritten;
}
