// The file-name helpers and the safe replacement of files.

#include "files/file_helpers.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/atomic_file_writer.h"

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

INSTANTIATE_TEST_SUITE_P(Names, SkipLeadingBlanks,
                         ::testing::Values(SkipCase{"data", "data"}, SkipCase{"   data", "data"},
                                           SkipCase{"\t\x01\x1f data", "data"},
                                           SkipCase{"\x80\xff\xa0x", "x"}, SkipCase{" a b ", "a b "},
                                           SkipCase{"  \x7f", "\x7f"}, SkipCase{" !x", "!x"},
                                           SkipCase{"    ", ""}, SkipCase{"", ""},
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

// A socket file of that name, bound while the object lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& name) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// Only a regular file is opened for reading. A FIFO without a writer would
// block a plain open for ever; a device such as /dev/zero never ends.
TEST(OpenRegularFile, OpensOnlyRegularFilesAndSaysWhyNot) {
  ScratchDir dir;
  write_bytes("plain", "text");
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  BoundSocket socket("socket");
  ASSERT_TRUE(socket.bound());
  fs::create_symlink("plain", "link-to-plain");
  fs::create_symlink("fifo", "link-to-fifo");
  fs::create_symlink("folder", "link-to-folder");
  fs::create_symlink("absent", "dangling");
  struct Case {
    std::string name;
    ReadRefusal refusal;
  };
  const Case cases[] = {
      {"plain", ReadRefusal::kNone},
      {"link-to-plain", ReadRefusal::kNone},
      {"absent", ReadRefusal::kMissing},
      {"dangling", ReadRefusal::kMissing},
      {"", ReadRefusal::kMissing},
      {"folder", ReadRefusal::kFolder},
      {"link-to-folder", ReadRefusal::kFolder},
      {"fifo", ReadRefusal::kNotRegular},
      {"link-to-fifo", ReadRefusal::kNotRegular},
      {"socket", ReadRefusal::kNotRegular},
      {"/dev/null", ReadRefusal::kNotRegular},
      {"/dev/zero", ReadRefusal::kNotRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadableFile opened = open_regular_file(c.name);
    EXPECT_EQ(opened.refusal, c.refusal);
    EXPECT_EQ(opened.file != nullptr, c.refusal == ReadRefusal::kNone);
    EXPECT_EQ(read_refusal(c.name), c.refusal);
    EXPECT_EQ(file_exists(c.name), c.refusal == ReadRefusal::kNone);
    EXPECT_EQ(open_for_reading(c.name) != nullptr, c.refusal == ReadRefusal::kNone);
  }
}

// The file is opened without blocking, but read as an ordinary blocking file.
TEST(OpenRegularFile, TheOpenedFileReadsToItsEnd) {
  ScratchDir dir;
  const std::string text(200000, 'x');
  write_bytes("big", text);
  ReadableFile opened = open_regular_file("big");
  ASSERT_NE(opened.file, nullptr);
  std::string read(text.size() + 1, '\0');
  EXPECT_EQ(std::fread(read.data(), 1, read.size(), opened.file.get()), text.size());
  EXPECT_FALSE(std::ferror(opened.file.get()));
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
  for (const std::string& name :
       std::vector<std::string>{"", "missing/data", "folder", std::string("da\0ta", 5)}) {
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

// A FIFO, a socket, a device node or a folder is never replaced by a regular
// file: the write is refused and the target stays what it was.
TEST_F(WriteFileAtomically, RefusesATargetThatIsNoRegularFile) {
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  BoundSocket socket("socket");
  ASSERT_TRUE(socket.bound());
  fs::create_symlink("fifo", "link-to-fifo");
  std::vector<std::string> names{"folder", "fifo", "socket", "link-to-fifo"};
  // Only root may make a device node; a copy of /dev/null stands in for it.
  bool device = ::geteuid() == 0 && ::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  if (device) names.push_back("null");
  std::vector<std::string> before = folder_entries();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(write_file_atomically(name, "x"));
  }
  EXPECT_TRUE(fs::is_directory(fs::symlink_status("folder")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("fifo")));
  EXPECT_TRUE(fs::is_socket(fs::symlink_status("socket")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("link-to-fifo")));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("null")));
  }
  EXPECT_EQ(folder_entries(), before);
}

TEST_F(WriteFileAtomically, KeepsTheOwnerGroupAndModeOfAReplacedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  write_bytes("theirs", "old\n");
  ASSERT_EQ(::chown("theirs", 65534, 65534), 0);
  ASSERT_EQ(::chmod("theirs", 0604), 0);
  ASSERT_TRUE(write_file_atomically("theirs", "new\n"));
  struct stat st {};
  ASSERT_EQ(::stat("theirs", &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(read_bytes("theirs"), "new\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"theirs"});
}

// Every link of a file with several names sees the new contents, also when
// they are shorter than the old ones.
TEST_F(WriteFileAtomically, WritesAFileWithSeveralLinksInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "the link cases run where the tests run as root";
  write_bytes("first", "a much longer old content\n");
  ASSERT_EQ(::link("first", "second"), 0);
  ASSERT_TRUE(write_file_atomically("first", "new\n"));
  EXPECT_EQ(read_bytes("first"), "new\n");
  EXPECT_EQ(read_bytes("second"), "new\n");
  struct stat st {};
  ASSERT_EQ(::stat("first", &st), 0);
  EXPECT_EQ(st.st_nlink, 2u);
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"first", "second"}));
}

// A link that names a missing file: that file is made and the link now leads
// to it. The link's target is taken from the link's own folder.
TEST_F(WriteFileAtomically, MakesTheFileADanglingLinkNames) {
  fs::create_directory("sub");
  fs::create_symlink("made", "link");
  fs::create_symlink("../up", "sub/link");
  fs::create_symlink("link-2", "chain");
  fs::create_symlink("end", "link-2");
  for (const std::string name : {"link", "sub/link", "chain"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(write_file_atomically(name, name + "\n"));
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(read_bytes(name), name + "\n");
  }
  EXPECT_EQ(read_bytes("made"), "link\n");
  EXPECT_EQ(read_bytes("up"), "sub/link\n");
  EXPECT_EQ(read_bytes("end"), "chain\n");
  EXPECT_EQ(folder_entries(),
            (std::vector<std::string>{"chain", "end", "link", "link-2", "made", "sub", "up"}));
}

// A folder that takes no new file: a writable file in it is written in place,
// a new file cannot be made.
TEST_F(WriteFileAtomically, WritesInPlaceWhereTheFolderTakesNoTemporaryFile) {
  ::chmod(dir_.path().c_str(), 0777);
  fs::create_directory("locked");
  write_bytes("locked/data", "old contents\n");
  ::chmod("locked/data", 0666);
  ::chmod("locked", 0555);
  struct stat before {};
  ASSERT_EQ(::stat("locked/data", &before), 0);
  bool replaced, made;
  {
    OrdinaryUser user;
    replaced = write_file_atomically("locked/data", "new\n");
    made = write_file_atomically("locked/other", "x");
  }
  ::chmod("locked", 0755);
  EXPECT_TRUE(replaced);
  EXPECT_FALSE(made);
  EXPECT_EQ(read_bytes("locked/data"), "new\n");
  struct stat after {};
  ASSERT_EQ(::stat("locked/data", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator("locked")) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"data"});
}

// Text written in pieces reaches the file only at commit; until then, and
// after an abort, the old file is as it was.
TEST_F(WriteFileAtomically, AStreamedWriteReplacesTheFileOnlyAtCommit) {
  write_bytes("data", "old\n");
  const std::string piece(1000, 'p');
  {
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.open("data"));
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(writer.write(piece));
    EXPECT_EQ(read_bytes("data"), "old\n");
    writer.abort();
  }
  EXPECT_EQ(read_bytes("data"), "old\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"data"});
  {
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.open("data"));
    ASSERT_TRUE(writer.write(piece));
  }  // dropped without a commit
  EXPECT_EQ(read_bytes("data"), "old\n");
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"data"});
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.open("data"));
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    std::string line = std::to_string(i) + piece + "\n";
    ASSERT_TRUE(writer.write(line));
    expected += line;
  }
  ASSERT_TRUE(writer.write(std::string(100000, 'b')));  // longer than any buffer
  expected += std::string(100000, 'b');
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(read_bytes("data"), expected);
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"data"});
}

// Sets the file-size limit while it lives; the writer itself keeps SIGXFSZ
// from ending the program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit small = previous_;
    small.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  struct rlimit previous_ {};
  bool set_ = false;
};

std::string numbered_text(char letter, std::size_t size) {
  std::string text;
  for (int line = 0; text.size() < size; ++line) text += letter + std::to_string(line) + "\n";
  text.resize(size);
  return text;
}

// A file written in place (here: it has two links) whose write fails part-way
// gets its old contents back: never the start of the new text followed by the
// rest of the old one.
TEST_F(WriteFileAtomically, AFailedInPlaceWritePutsTheOldContentsBack) {
  struct Case {
    std::size_t old_size;
    std::size_t new_size;
    rlim_t limit;
  };
  const Case cases[] = {
      {1000, 3000, 500},         // fails within the old contents
      {1000, 3000, 2000},        // fails past their end
      {300000, 400000, 250000},  // fails after several pieces
      {300000, 100000, 50000},   // a shorter text that fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old_size) + " bytes, then " + std::to_string(c.new_size) + " under " +
                 std::to_string(c.limit));
    std::filesystem::remove("second");
    const std::string old_text = numbered_text('o', c.old_size);
    write_bytes("first", old_text);
    ASSERT_EQ(::link("first", "second"), 0);
    WriteOutcome outcome;
    {
      FileSizeLimit limit(c.limit);
      ASSERT_TRUE(limit.set());
      outcome = write_file_outcome("first", numbered_text('n', c.new_size));
    }
    EXPECT_EQ(outcome, WriteOutcome::kNotWritten);
    EXPECT_EQ(read_bytes("first"), old_text);
    EXPECT_EQ(read_bytes("second"), old_text);
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"first", "second"}));
  }
}

// Dropped after some of it reached the file, an in-place write puts the old
// contents back too.
TEST_F(WriteFileAtomically, AnAbortedInPlaceWritePutsTheOldContentsBack) {
  const std::string old_text = numbered_text('o', 300000);
  write_bytes("first", old_text);
  ASSERT_EQ(::link("first", "second"), 0);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.open("first"));
  const std::string piece(1000, 'n');
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(writer.write(piece));
  EXPECT_NE(read_bytes("first"), old_text);  // written in place as it goes
  writer.abort();
  EXPECT_FALSE(writer.damaged());
  EXPECT_EQ(read_bytes("first"), old_text);
  EXPECT_EQ(read_bytes("second"), old_text);
}

// A file the user may write but not read cannot be kept: its failed in-place
// write is told as damage, not as a file left as it was.
TEST_F(WriteFileAtomically, AFailedInPlaceWriteThatCannotBeUndoneIsDamage) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the file to an ordinary user";
  ::chmod(dir_.path().c_str(), 0777);
  write_bytes("blind", numbered_text('o', 3000));
  ASSERT_EQ(::link("blind", "blind-2"), 0);
  ASSERT_EQ(::chown("blind", 65534, 65534), 0);
  ASSERT_EQ(::chmod("blind", 0200), 0);
  WriteOutcome outcome;
  {
    OrdinaryUser user;
    FileSizeLimit limit(1000);
    outcome = write_file_outcome("blind", numbered_text('n', 5000));
  }
  EXPECT_EQ(outcome, WriteOutcome::kDamaged);
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"blind", "blind-2"}));
}

// A file of another user that the user may write keeps its owner and group:
// it is written in place, where a new file would have been the user's (and
// where a sticky folder would refuse the rename).
TEST_F(WriteFileAtomically, AnotherUsersFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as an ordinary user";
  for (mode_t folder_mode : {0777, 01777}) {
    SCOPED_TRACE(folder_mode);
    ::chmod(dir_.path().c_str(), folder_mode);
    write_bytes("theirs", "old\n");
    ASSERT_EQ(::chmod("theirs", 0666), 0);
    struct stat before {};
    ASSERT_EQ(::stat("theirs", &before), 0);
    bool written;
    {
      OrdinaryUser user;
      written = write_file_atomically("theirs", "new\n");
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(read_bytes("theirs"), "new\n");
    struct stat after {};
    ASSERT_EQ(::stat("theirs", &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"theirs"});
  }
}

// The temporary name stays within the longest name the folder takes.
TEST_F(WriteFileAtomically, MakesAFileOfTheLongestName) {
  const long longest = ::pathconf(".", _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  for (long length : {longest - 10, longest - 9, longest}) {
    const std::string name(static_cast<std::size_t>(length), 'n');
    SCOPED_TRACE(length);
    ASSERT_TRUE(write_file_atomically(name, "made\n"));
    ASSERT_TRUE(write_file_atomically(name, "replaced\n"));
    EXPECT_EQ(read_bytes(name), "replaced\n");
    EXPECT_EQ(folder_entries(), std::vector<std::string>{name});
    std::filesystem::remove(name);
  }
}

// In a sticky folder that everyone may write, a link leads on only when it
// belongs to the user or to the folder's owner (the protected_symlinks rule),
// whatever the system's own setting.
TEST_F(WriteFileAtomically, DoesNotFollowALinkPlantedInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant a link of another user";
  fs::create_directory("shared");
  ::chmod("shared", 01777);
  write_bytes("target", "kept\n");
  fs::create_symlink("../target", "shared/planted");
  fs::create_symlink("../made", "shared/dangling");
  fs::create_symlink("../own-target", "shared/own");
  ASSERT_EQ(::lchown("shared/planted", 65534, 65534), 0);
  ASSERT_EQ(::lchown("shared/dangling", 65534, 65534), 0);
  EXPECT_FALSE(write_file_atomically("shared/planted", "new\n"));
  EXPECT_FALSE(write_file_atomically("shared/dangling", "new\n"));
  EXPECT_TRUE(write_file_atomically("shared/own", "new\n"));
  EXPECT_EQ(read_bytes("target"), "kept\n");
  EXPECT_FALSE(fs::exists("made"));
  EXPECT_EQ(read_bytes("own-target"), "new\n");
  for (const char* link : {"shared/planted", "shared/dangling", "shared/own"})
    EXPECT_TRUE(fs::is_symlink(link));
  // Not sticky: the same link leads on.
  ::chmod("shared", 0777);
  EXPECT_TRUE(write_file_atomically("shared/planted", "new\n"));
  EXPECT_EQ(read_bytes("target"), "new\n");
}

}  // namespace
