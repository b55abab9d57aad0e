// The -s option at start-up: every -s loads, -a after an -s is ignored, and the
// default sizes follow when nothing usable was loaded or allocated.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc_state.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

// Data: 5 stack entries and 20 registers; x holds (3, -1), register 19 (19, 1).
void make_files() {
  // There is only one stack line, S 0, so x is (3, -1) and the other four entries are expected to
  // be zero.
  std::string text = "5 20\n";
  for (int i = 0; i < 20; ++i) text += "M" + std::to_string(i) + "  " + std::to_string(i) + " 1\n";
  text += "S  0  3 -1\n";
  write_bytes("Data", text);
  // A stack size of 0 triggers the allocation message; "abc" has no numeric header; the folder
  // cannot be read as a file.
  write_bytes("BadSizes", "0 5\n");
  write_bytes("Junk", "abc\n");
  std::filesystem::create_directory("Folder");
}

struct StartCase {
  const char* name;
  std::vector<std::string> options;
  bool message;  // a message waits for one key before the first screen
  int stack_size;
  int memory_size;
  // x is read as stack[1] because the test pushes 9 on top.
  Complex x;  // x before the test pushes 9
};

class StackFileOption : public ::testing::TestWithParam<StartCase> {
 protected:
  ScratchDir dir_;
};

TEST_P(StackFileOption, DecidesTheArrays) {
  const StartCase& c = GetParam();
  // The files exist before the Session is built, because its options name them.
  make_files();
  Session s(c.options);
  // 9 reaches the entry line only if exactly the expected key wait came first.
  s.type(std::string(c.message ? "k" : "") + "9<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(calc.stack_size(), c.stack_size);
  EXPECT_EQ(calc.memory_size(), c.memory_size);
  EXPECT_EQ(calc.stack.size(), static_cast<std::size_t>(c.stack_size));
  EXPECT_EQ(calc.memory.size(), static_cast<std::size_t>(c.memory_size));
  EXPECT_EQ(calc.stack[0], Complex(9, 0));
  EXPECT_EQ(calc.stack[1], c.x);
  // Only a load of Data gives 20 registers, so the register check runs only in those cases.
  if (c.memory_size == 20) {
    EXPECT_EQ(calc.memory[19], Complex(19, 1));
  }
}

// The cases show that a -a after any -s is ignored, even one that failed, and that a file with bad
// sizes drops an earlier -a back to the defaults of 10 and 100.
INSTANTIATE_TEST_SUITE_P(
    Options, StackFileOption,
    ::testing::Values(StartCase{"FileThenSizes", {"-sData", "-a20:50"}, false, 5, 20, {3, -1}},
                      StartCase{"SizesThenFile", {"-a20:50", "-sData"}, false, 5, 20, {3, -1}},
                      StartCase{"SizesThenMissingFile", {"-a20:50", "-sMissing"}, true, 20, 50, {0, 0}},
                      StartCase{"MissingFileThenSizes", {"-sMissing", "-a20:50"}, true, 10, 100, {0, 0}},
                      StartCase{
                          "SizesThenFileWithBadSizes", {"-a20:50", "-sBadSizes"}, true, 10, 100, {0, 0}},
                      StartCase{"SizesThenNotAStackFile", {"-a20:50", "-sJunk"}, true, 20, 50, {0, 0}},
                      StartCase{"SizesThenFolder", {"-a20:50", "-sFolder"}, true, 20, 50, {0, 0}},
                      StartCase{"FileThenMissingFile", {"-sData", "-sMissing"}, true, 5, 20, {3, -1}},
                      StartCase{"MissingFileThenFile", {"-sMissing", "-sData"}, true, 5, 20, {3, -1}},
                      StartCase{"SlashCapitalAndBlanks", {"/S  Data"}, false, 5, 20, {3, -1}}),
    [](const auto& info) { return info.param.name; });

struct StartMessageCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> rows;  // the screen from row 1 while the key is awaited
};

class StackFileOptionMessage : public ::testing::TestWithParam<StartMessageCase> {
 protected:
  ScratchDir dir_;
};

// No keys are typed, so run() stops at the first key wait and the screen still shows the message.
TEST_P(StackFileOptionMessage, ShowsTheLoadersMessageOnTheBlankScreen) {
  const StartMessageCase& c = GetParam();
  make_files();
  Session s(c.options);
  EXPECT_FALSE(s.run());
  for (std::size_t i = 0; i < c.rows.size(); ++i)
    EXPECT_EQ(s.line(static_cast<int>(i) + 1), c.rows[i]) << "row " << i + 1 << "\n" << s.text();
}

// A missing file or a folder puts its message on row 3 and the prompt on row 5; the allocation
// message starts at row 1.
INSTANTIATE_TEST_SUITE_P(
    Options, StackFileOptionMessage,
    ::testing::Values(
        StartMessageCase{"Missing",
                         {"-sMissing", "-a20:50"},
                         {"", "", "Missing does not exist", "", "Hit any key to continue..", ""}},
        StartMessageCase{"Folder",
                         {"-sFolder", "-a20:50"},
                         {"", "", "Folder is a folder", "", "Hit any key to continue..", ""}},
        StartMessageCase{"BadSizes",
                         {"-sBadSizes"},
                         {"   ccc", "Cannot allocate enough memory for stack and memory from file BadSizes",
                          "File is not loaded.  Hit any key to continue..", ""}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
