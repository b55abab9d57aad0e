#pragma once
// A fresh, empty working folder for tests that read and write files. The
// process works inside it while the object lives; afterwards the previous
// working folder is back and the scratch folder is gone with its files.

#include <filesystem>
#include <string>
#include <string_view>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The names of the files in the folder, sorted.
  std::string listing() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Writes bytes to a file, replacing it.
void write_bytes(const std::string& name, std::string_view bytes);
// The bytes of a file, or "<missing>" when it cannot be read.
std::string read_bytes(const std::string& name);
