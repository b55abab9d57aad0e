/*
 * Makes a unique folder under the system temporary directory with mkdtemp and works inside it
 * while the object lives; the destructor steps back to the previous working folder and deletes the
 * scratch one with everything in it. listing reports what the folder holds, and write_bytes and
 * read_bytes work on names relative to the current working folder, which is the scratch one while
 * it lives.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

ScratchDir::ScratchDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable copy of the pattern that ends in
  // a NUL.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  path_ = name.data();
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  // Failures go into an error_code, so the destructor never throws, even when the folder or the
  // old working folder has gone.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  // Names are joined by single spaces, so an empty folder gives "".
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

void write_bytes(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  // A file that cannot be opened reads as "<missing>", so tests can tell an absent file from an
  // empty one.
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
