// >>name and <<name through the real command loop: the file written, the file
// read back, and the messages for files that cannot be used.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc_state.h"
#include "scratch_dir.h"
#include "session.h"

namespace fs = std::filesystem;

namespace {

// Splits at newlines with getline, so a trailing newline adds no empty entry and the counts below
// are the number of records written, the header included.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The row that shows exactly this text, 0 when none does.
int row_showing(const Session& s, const std::string& text) {
  // Scans top to bottom, so if the text appears on two rows the upper one is returned; 0 is safe
  // as "none" because rows start at 1.
  for (int row = 1; row <= 25; ++row)
    if (s.line(row) == text) return row;
  return 0;
}

// A file of 5 stack entries and 20 registers: register i holds (i, 1), entry i (-i, 2).
std::string five_twenty_file() {
  // The header gives the stack size and then the memory size, and registers come before stack
  // entries; for i = 3 the loops write "M3  3 1" and "S3  -3 2".
  std::string text = "5 20\n";
  for (int i = 0; i < 20; ++i) text += "M" + std::to_string(i) + "  " + std::to_string(i) + " 1\n";
  for (int i = 0; i < 5; ++i) text += "S" + std::to_string(i) + "  " + std::to_string(-i) + " 2\n";
  return text;
}

// The tests write and read bare relative names while files() lists dir_.path(), so they rely on
// those names landing in that directory.
class StackFileCommand : public ::testing::Test {
 protected:
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // Only the file name is kept, so it can be compared with names such as "data"; the iteration
    // order is unspecified, which is fine because only empty and one-entry lists are compared.
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename());
    return names;
  }
  ScratchDir dir_;
};

TEST_F(StackFileCommand, SaveWritesHeaderMemoryThenStack) {
  Session s;
  // The keys push (1.5, -2), store it in register 0, drop it with down and save, so register 0
  // holds the value and every stack entry is zero.
  s.type("1.5,-2<enter>>0<enter>down<enter>>>data<enter>");
  s.run();
  std::vector<std::string> lines = lines_of(read_bytes("data"));
  // With the default sizes of 10 and 100 the file has 1 header line, 100 register lines and 10
  // stack lines: 111.
  ASSERT_EQ(lines.size(), 111u);
  EXPECT_EQ(lines[0], "10 100");
  EXPECT_EQ(lines[1], "M  0  1.50000000e+00 -2.00000000e+00");
  EXPECT_EQ(lines[2], "M  1  0.00000000e+00 0.00000000e+00");
  EXPECT_EQ(lines[100], "M 99  0.00000000e+00 0.00000000e+00");
  EXPECT_EQ(lines[101], "S  0  0.00000000e+00 0.00000000e+00");
  EXPECT_EQ(lines[110], "S  9  0.00000000e+00 0.00000000e+00");
}

// The 7 typed after >>data must reach the entry line, not answer a question.
TEST_F(StackFileCommand, SaveReplacesAnExistingFileWithoutAsking) {
  write_bytes("data", "old contents\n");
  Session s;
  s.type("3<enter>>>data<enter>7<enter>");
  s.run();
  // 7 on top of 3 shows that the save left the stack alone and that the next key went to entry.
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(3, 0));
  std::vector<std::string> lines = lines_of(read_bytes("data"));
  ASSERT_EQ(lines.size(), 111u);
  EXPECT_EQ(lines[101], "S  0  3.00000000e+00 0.00000000e+00");
}

TEST_F(StackFileCommand, RoundTripThroughTheLoopWithRegistersFromHundredOn) {
  Session s({"-a3:150"});
  // clearall and setmemorysize run before the load, so the sizes and values checked afterwards can
  // only come from the file.
  s.type("1.25,-2<enter>>120<enter>7<enter>>>data<enter>clearall<enter>setmemorysize<enter>");
  s.type("<<data<enter>");
  s.run();
  EXPECT_EQ(calc.stack_size(), 3);
  EXPECT_EQ(calc.memory_size(), 150);
  EXPECT_EQ(calc.memory[120], Complex(1.25, -2));
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(1.25, -2));
  std::vector<std::string> lines = lines_of(read_bytes("data"));
  ASSERT_EQ(lines.size(), 154u);
  EXPECT_EQ(lines[121], "M120  1.25000000e+00 -2.00000000e+00");
}

TEST_F(StackFileCommand, LoadSkipsBlanksBeforeTheNameAndTakesTheFilesSizes) {
  write_bytes("data", five_twenty_file());
  Session s;
  s.type("<<  data<enter>");
  s.run();
  EXPECT_EQ(calc.stack_size(), 5);
  EXPECT_EQ(calc.memory_size(), 20);
  EXPECT_EQ(calc.memory[19], Complex(19, 1));
  EXPECT_EQ(calc.stack[0], Complex(0, 2));
  EXPECT_EQ(calc.stack[4], Complex(-4, 2));
}

TEST_F(StackFileCommand, ArrowsAloneDoNothing) {
  // Each bare entry gets a fresh Session; 6 over 5 over 0 shows it pushed nothing and lost
  // nothing.
  for (const char* entry : {">>", "<<"}) {
    Session s;
    s.type(std::string("5<enter>") + entry + "<enter>6<enter>");
    s.run();
    EXPECT_TRUE(files().empty()) << entry;
    EXPECT_EQ(calc.stack[0], Complex(6, 0)) << entry;
    EXPECT_EQ(calc.stack[1], Complex(5, 0)) << entry;
    EXPECT_EQ(calc.stack[2], Complex(0, 0)) << entry;
  }
}

// What the user sees for a file that cannot be used, before the key is hit.
struct MessageCase {
  const char* name;
  // An empty string means no file at all, so no case can describe an empty existing file.
  std::string file_text;  // empty: no file is made
  bool folder;            // a folder named "folder" is made
  std::string entry;
  std::vector<std::string> shown;  // these rows, one after the other
  // With a gap of 1 and the first text on row 10, the second text must be on row 12.
  int gap;                         // blank rows between the first two
  bool fifo = false;               // a FIFO named "fifo" is made
};

// Each parameter gets its own ScratchDir from StackFileCommand, so the files of one case never
// reach another.
class StackFileMessage : public StackFileCommand, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(StackFileMessage, ShowsTheMessageAndWaitsForAKey) {
  const MessageCase& c = GetParam();
  if (!c.file_text.empty()) write_bytes("file", c.file_text);
  if (c.folder) fs::create_directory("folder");
  if (c.fifo) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  }
  Session s;
  s.type(c.entry + "<enter>");
  // Only Enter follows the entry, so the keys run out while the message waits and run() reports
  // that the session did not end.
  EXPECT_FALSE(s.run());
  int first = row_showing(s, c.shown[0]);
  ASSERT_NE(first, 0) << s.text();
  int row = first + 1 + c.gap;
  for (std::size_t i = 1; i < c.shown.size(); ++i, ++row) EXPECT_EQ(s.line(row), c.shown[i]) << s.text();
}

// After the message one key goes, and nothing else has changed.
TEST_P(StackFileMessage, OneKeyAndTheCalculatorIsAsBefore) {
  const MessageCase& c = GetParam();
  if (!c.file_text.empty()) write_bytes("file", c.file_text);
  if (c.folder) fs::create_directory("folder");
  if (c.fifo) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  }
  Session s;
  // 4 is pushed and stored in register 3 before the failing entry, k dismisses the message and 9
  // is pushed; even the allocation cases must leave the default sizes of 10 and 100.
  s.type("4<enter>>3<enter>" + c.entry + "<enter>k9<enter>");
  s.run();
  // The folder or FIFO must still exist and keep its kind, so a failed save or load must not
  // replace it.
  EXPECT_EQ(fs::is_directory("folder"), c.folder);
  EXPECT_EQ(fs::is_fifo("fifo"), c.fifo);
  EXPECT_EQ(calc.stack_size(), 10);
  EXPECT_EQ(calc.memory_size(), 100);
  EXPECT_EQ(calc.stack[0], Complex(9, 0));
  EXPECT_EQ(calc.stack[1], Complex(4, 0));
  EXPECT_EQ(calc.memory[3], Complex(4, 0));
  // Both the reported sizes and the real vector lengths are checked.
  EXPECT_EQ(calc.stack.size(), 10u);
  EXPECT_EQ(calc.memory.size(), 100u);
}

const std::string kNotLoaded = "File is not loaded.  Hit any key to continue..";
const std::string kHitKey = "Hit any key to continue..";

INSTANTIATE_TEST_SUITE_P(
    Files, StackFileMessage,
    ::testing::Values(
        MessageCase{"Missing", "", false, "<<  nothere", {"  nothere does not exist", kHitKey}, 1},
        MessageCase{
            "NotAStackFile", "abc\n", false, "<<file", {"file is not a stack and memory file", kHitKey}, 1},
        MessageCase{
            "HeaderOneNumber", "10\n", false, "<<file", {"file is not a stack and memory file", kHitKey}, 1},
        MessageCase{"Unwritable", "", true, ">>folder", {"folder cannot be written", kHitKey}, 1},
        MessageCase{"Folder", "", true, "<<folder", {"folder is a folder", kHitKey}, 1},
        MessageCase{"Fifo", "", false, "<<fifo", {"fifo is not a stack and memory file", kHitKey}, 1, true},
        MessageCase{"FifoUnwritable", "", false, ">>fifo", {"fifo cannot be written", kHitKey}, 1, true},
        MessageCase{
            "StackZero",
            "0 5\n",
            false,
            "<<file",
            {"   ccc", "Cannot allocate enough memory for stack and memory from file file", kNotLoaded},
            0},
        MessageCase{
            "StackTooBig",
            "65536 3\n",
            false,
            "<<file",
            {"   ccc", "Cannot allocate enough memory for stack and memory from file file", kNotLoaded},
            0},
        MessageCase{
            "StackNegative",
            "-1 5\n",
            false,
            "<<file",
            {"   ccc", "Cannot allocate enough memory for stack and memory from file file", kNotLoaded},
            0},
        MessageCase{
            "MemoryTooBig",
            "5 4096\n",
            false,
            "<<file",
            {"   mmm", "Cannot allocate enough memory for stack and memory from file file", kNotLoaded},
            0}),
    [](const auto& info) { return info.param.name; });

// A write that fails part-way must not cost the user the file that was there.
TEST_F(StackFileCommand, FailedSaveKeepsTheOldFileAndSaysSo) {
  write_bytes("data", "old\n");
  // A limit of 100 bytes is well below the 111-line default file, so the save fails partway
  // through writing.
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
  // process.
  auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Session s;
  s.type(">>data<enter>");
  // The limit and handler are restored straight after run(), before any expectation, so a failed
  // check cannot leave them in place.
  bool ended = s.run();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(ended);
  EXPECT_NE(row_showing(s, "data cannot be written"), 0) << s.text();
  EXPECT_EQ(read_bytes("data"), "old\n");
  // Only "data" is left in the directory, so the save leaves no other file behind.
  EXPECT_EQ(files(), std::vector<std::string>{"data"});
}

}  // namespace
