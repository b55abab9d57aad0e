/*
 * Adds an ending to a path's last part. When the result would pass the folder's name limit from
 * pathconf, the part is cut, and "~" and the 16 hexadecimal digits of its FNV-1a hash go before
 * the ending.
 */
#include "files/name_that_fits.h"

#include <limits.h>
#include <unistd.h>

#include <cstdint>

#include "files/link_target.h"

namespace {

std::size_t longest_name_in(const std::string& folder) {
  const long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 when there is no limit or it fails; NAME_MAX is used then.
  return most > 0 ? static_cast<std::size_t>(most) : std::size_t{NAME_MAX};
}

// FNV-1a: the same digits on every system and in every version.
std::string hash_digits(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  std::string digits(16, '0');
  // The digits are filled from the right, four bits at a time, so the most significant digit comes
  // first.
  for (int i = 15; i >= 0; --i, hash >>= 4)
    digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[hash & 0xf];
  return digits;
}

bool continues_a_character(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::string name_with_ending(const std::string& path, std::string_view ending) {
  const std::string folder = folder_of(path);
  const std::string name = path.substr(folder.size());
  const std::size_t most = longest_name_in(folder);
  if (name.size() + ending.size() <= most) return path + std::string(ending);
  const std::string mark = "~" + hash_digits(name);
  // With a limit of 255, the ending ".damaged" (8 bytes) and the 17-byte mark, 230 bytes of the
  // name are kept.
  std::size_t keep = most > mark.size() + ending.size() ? most - mark.size() - ending.size() : 0;
  while (keep > 0 && continues_a_character(name[keep])) --keep;
  return folder + name.substr(0, keep) + mark + std::string(ending);
}
