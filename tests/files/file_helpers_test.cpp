// The file-name helpers and the safe replacement of files.

#include "files/file_helpers.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

struct SkipCase {
  std::string name;
  std::string expected;
};

class SkipLeadingBlanks : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipLeadingBlanks, PassesOverControlBlankAndHighCharacters) {
  const SkipCase& c = GetParam();
  EXPECT_EQ(std::string(skip_leading_blanks(c.name)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SkipLeadingBlanks,
    ::testing::Values(SkipCase{"data", "data"}, SkipCase{"   data", "data"},
                      SkipCase{"\t\x01\x1f data", "data"}, SkipCase{"\x80\xff\xa0x", "x"},
                      SkipCase{" a b ", "a b "}, SkipCase{"  \x7f", "\x7f"},
                      SkipCase{" !x", "!x"}, SkipCase{"    ", ""}, SkipCase{"", ""},
                      SkipCase{std::string(" \0data", 6), ""}));

// Names that name no readable file, and one that does.
TEST(FileExists, TrueOnlyForAFileThatOpens) {
  ScratchDir dir;
  write_bytes("present", "x");
  EXPECT_TRUE(file_exists("present"));
  EXPECT_TRUE(file_exists((dir.path() / "present").string()));
  for (std::string name : {"absent", "", "no/such/dir/present"}) {
    EXPECT_FALSE(file_exists(name)) << name;
  }
  EXPECT_FALSE(file_exists(std::string("present\0x", 9)));
}

class WriteFileAtomically : public ::testing::Test {
 protected:
  // Only the target may be left in the folder: no temporary files.
  std::vector<std::string> folder_entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  ScratchDir dir_;
};

TEST_F(WriteFileAtomically, CreatesANewFile) {
  ASSERT_TRUE(write_file_atomically("new.txt", "hello\n"));
  EXPECT_EQ(read_bytes("new.txt"), "hello\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"new.txt"});
}

TEST_F(WriteFileAtomically, ReplacesAnExistingFileAndKeepsItsPermissions) {
  write_bytes("data", "a much longer old content\n");
  ::chmod("data", 0640);
  ASSERT_TRUE(write_file_atomically("data", "new\n"));
  EXPECT_EQ(read_bytes("data"), "new\n");
  struct stat st {};
  ASSERT_EQ(::stat("data", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"data"});
}

TEST_F(WriteFileAtomically, FailsWithoutTraceForNamesThatCannotBeWritten) {
  fs::create_directory("folder");
  for (const std::string& name : std::vector<std::string>{"", "missing/data", "folder", std::string("da\0ta", 5)}) {
    EXPECT_FALSE(write_file_atomically(name, "x")) << name;
  }
  EXPECT_TRUE(fs::is_directory("folder"));
  EXPECT_TRUE(fs::is_empty("folder"));
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"folder"});
}

// A write that fails part-way (here: the file size limit) leaves the old file
// exactly as it was and no temporary file behind.
TEST_F(WriteFileAtomically, FailedWriteLeavesTheOldFileIntact) {
  write_bytes("data", "old\n");
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = write_file_atomically("data", std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(read_bytes("data"), "old\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"data"});
}

TEST_F(WriteFileAtomically, WritesThroughASymbolicLink) {
  write_bytes("real", "old\n");
  fs::create_symlink("real", "link");
  ASSERT_TRUE(write_file_atomically("link", "new\n"));
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(read_bytes("real"), "new\n");
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"link", "real"}));
}

// Runs the body with the effective user of an ordinary account when the tests
// run as root, since root may write any file.
class OrdinaryUser {
 public:
  OrdinaryUser() {
    if (::geteuid() == 0 && ::seteuid(65534) == 0) switched_ = true;
  }
  ~OrdinaryUser() {
    if (switched_) (void)::seteuid(0);
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  bool switched_ = false;
};

TEST_F(WriteFileAtomically, LeavesAReadOnlyFileAlone) {
  ::chmod(dir_.path().c_str(), 0777);
  write_bytes("kept", "old\n");
  ::chmod("kept", 0444);
  bool written;
  {
    OrdinaryUser user;
    written = write_file_atomically("kept", "new\n");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(read_bytes("kept"), "old\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"kept"});
}

}  // namespace
