// Writing and reading the stack and memory file as a whole: round trips, sizes
// taken from the file, positional records, damaged and oversized files.

#include "files/stack_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "scratch_dir.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Splits on newlines. getline drops each newline, and a final newline adds no empty entry.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A value whose digits run on well past the ninth.
Complex sample(int i) {
  // (i % 41) - 20 runs the exponent from -20 to 20. Odd i makes the real part negative, and the
  // imaginary part is scaled the opposite way, so large and tiny magnitudes both get written.
  double scale = std::pow(10.0, (i % 41) - 20);
  return {std::sqrt(2.0 + i) * scale * (i % 2 ? -1 : 1), std::cbrt(7.0 + i) / scale};
}

class StackFile : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_calc_state();
    use_keyboard(std::make_unique<ScriptKeyboard>(std::string(8, 'k')));
  }

  // Arrays of the given sizes, every entry holding fill.
  static void arrays(int stack_entries, int memory_registers, Complex fill) {
    // An ASSERT in a void helper returns only from the helper. The test keeps running after a
    // failed allocation, but the failure is recorded.
    ASSERT_TRUE(allocate_arrays(stack_entries, memory_registers));
    calc.stack.assign(calc.stack.size(), fill);
    calc.memory.assign(calc.memory.size(), fill);
  }

  // Every slot from first to the end must be exactly zero; on failure the message names the array
  // letter and index.
  static void expect_zero_from(const std::vector<Complex>& array, std::size_t first, const char* what) {
    for (std::size_t i = first; i < array.size(); ++i) EXPECT_EQ(array[i], Complex(0, 0)) << what << i;
  }

  ScratchDir dir_;
};

TEST_F(StackFile, RoundTripKeepsSizesAndNineSignificantDigits) {
  arrays(10, 100, {});
  for (int i = 0; i < 100; ++i) calc.memory.set(i, sample(i));
  for (int i = 0; i < 10; ++i) calc.stack.set(i, sample(200 + i));
  save_stack_memory_file(calc.values(), "data");

  // Reloading into arrays of 3 and 4 filled with 9+9i shows that the load resizes both arrays from
  // the header and overwrites every slot.
  arrays(3, 4, {9, 9});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  ASSERT_EQ(calc.stack_size(), 10);
  ASSERT_EQ(calc.memory_size(), 100);
  ASSERT_EQ(calc.stack.size(), 10u);
  ASSERT_EQ(calc.memory.size(), 100u);
  // Relative error up to 5e-9. For example, sqrt(2) = 1.41421356237… is written as 1.41421356e+00,
  // a relative error of about 1.7e-9, inside the bound.
  auto close = [](double got, double want) { return std::abs(got - want) <= 5e-9 * std::abs(want); };
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(close(calc.memory[i].real(), sample(i).real())) << "M" << i;
    EXPECT_TRUE(close(calc.memory[i].imag(), sample(i).imag())) << "M" << i;
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(close(calc.stack[i].real(), sample(200 + i).real())) << "S" << i;
    EXPECT_TRUE(close(calc.stack[i].imag(), sample(200 + i).imag())) << "S" << i;
  }
}

struct RoundingCase {
  Complex stored;
  Complex read_back;
};

class StackFileRounding : public StackFile, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(StackFileRounding, ValueComesBackRoundedToNineDigits) {
  arrays(1, 1, {});
  calc.memory.set(0, GetParam().stored);
  calc.stack.set(0, GetParam().stored);
  save_stack_memory_file(calc.values(), "data");
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory[0], GetParam().read_back);
  EXPECT_EQ(calc.stack[0], GetParam().read_back);
}

// pi keeps nine digits, 2/3 rounds up in the ninth, and -123456789012 loses its last three digits.
// 9.9999999951 rounds to exactly 10, and -0.0 compares equal to 0.0, since == ignores the sign of
// zero. Infinities pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, StackFileRounding,
    ::testing::Values(RoundingCase{{3.14159265358979, 2.0 / 3.0}, {3.14159265, 0.666666667}},
                      RoundingCase{{-123456789012.0, 1.234567894e-300}, {-1.23456789e11, 1.23456789e-300}},
                      RoundingCase{{9.9999999951, -0.0}, {10.0, 0.0}},
                      RoundingCase{{kInf, -kInf}, {kInf, -kInf}}));

TEST_F(StackFile, NotANumberSurvivesTheRoundTrip) {
  arrays(2, 1, {});
  calc.stack.set(0, {std::nan(""), 1});
  calc.stack.set(1, {5, 6});
  save_stack_memory_file(calc.values(), "data");
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_TRUE(std::isnan(calc.stack[0].real()));
  EXPECT_EQ(calc.stack[0].imag(), 1);
  EXPECT_EQ(calc.stack[1], Complex(5, 6));
}

TEST_F(StackFile, RegistersFromHundredOnFollowTheLetterAndReadBack) {
  arrays(2, 150, {});
  for (int i = 0; i < 150; ++i) calc.memory.set(i, {i + 0.25, -i - 0.5});
  save_stack_memory_file(calc.values(), "data");
  std::vector<std::string> lines = lines_of(read_bytes("data"));
  // One header line, 150 memory lines and 2 stack lines. lines[k] holds register k-1, so
  // lines[101] is M100, where the three-digit index fills its column and touches the letter.
  ASSERT_EQ(lines.size(), 1u + 150u + 2u);
  EXPECT_EQ(lines[0], "2 150");
  EXPECT_EQ(lines[100], "M 99  9.92500000e+01 -9.95000000e+01");
  EXPECT_EQ(lines[101], "M100  1.00250000e+02 -1.00500000e+02");
  EXPECT_EQ(lines[150], "M149  1.49250000e+02 -1.49500000e+02");
  EXPECT_EQ(lines[151], "S  0  0.00000000e+00 0.00000000e+00");

  arrays(10, 100, {});
  // The arrays in place hold 100 registers, and the load grows memory to the 150 the header asks
  // for.
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  ASSERT_EQ(calc.memory_size(), 150);
  for (int i = 0; i < 150; ++i) EXPECT_EQ(calc.memory[i], Complex(i + 0.25, -i - 0.5)) << i;
}

TEST_F(StackFile, SizesComeFromTheHeader) {
  std::string text = "5 20\n";
  // Hand-written records with single spaces and no fixed columns. The header asks for 5 and 20,
  // different from the 10 and 100 in place.
  for (int i = 0; i < 20; ++i) text += "M " + std::to_string(i) + " " + std::to_string(i) + " 1\n";
  for (int i = 0; i < 5; ++i) text += "S " + std::to_string(i) + " " + std::to_string(-i) + " 2\n";
  write_bytes("data", text);
  arrays(10, 100, {7, 7});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.stack_size(), 5);
  EXPECT_EQ(calc.memory_size(), 20);
  EXPECT_EQ(calc.stack.size(), 5u);
  EXPECT_EQ(calc.memory.size(), 20u);
  EXPECT_EQ(calc.memory[19], Complex(19, 1));
  EXPECT_EQ(calc.stack[4], Complex(-4, 2));
}

// Tags and indices are not examined: the n-th record goes to the n-th place.
TEST_F(StackFile, RecordsArePlacedByPosition) {
  // The first two records, whatever their tags, fill memory, and the next two fill the stack. The
  // fifth is beyond both sizes and ignored.
  write_bytes("data", "2 2\nS 9 1 1\nX\t77  2 2\nM5 3 3\nfoo 0 4 4\nM 0 5 5\n");
  arrays(3, 3, {});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory, (std::vector<Complex>{{1, 1}, {2, 2}}));
  EXPECT_EQ(calc.stack, (std::vector<Complex>{{3, 3}, {4, 4}}));
}

TEST_F(StackFile, ShortFileLeavesTheRestZero) {
  std::string text = "10 100\n";
  for (int i = 0; i < 40; ++i) text += "M" + std::to_string(i) + " 1 -1\n";
  write_bytes("data", text);
  // Only 40 of 100 memory records and no stack records. The 8+8i fill must be cleared to zero past
  // the end of the file, not kept.
  arrays(10, 100, {8, 8});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(calc.memory[i], Complex(1, -1)) << i;
  expect_zero_from(calc.memory, 40, "M");
  expect_zero_from(calc.stack, 0, "S");
}

// A record that cannot be read ends the reading: it and every later place are
// zero, and the load still counts as done.
struct DamageCase {
  const char* name;
  std::string bad_line;
};

class StackFileDamage : public StackFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StackFileDamage, UnreadableRecordZeroesItAndEverythingAfter) {
  // The bad line is the third memory record. Memory 0 and 1 load, while memory 2 onward and every
  // stack slot end up zero, although valid lines follow it.
  std::string text =
      "3 4\nM 0 1 1\nM 1 2 2\n" + GetParam().bad_line + "\nM 3 4 4\nS 0 5 5\nS 1 6 6\nS 2 7 7\n";
  write_bytes("data", text);
  arrays(3, 4, {9, 9});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory[0], Complex(1, 1));
  EXPECT_EQ(calc.memory[1], Complex(2, 2));
  expect_zero_from(calc.memory, 2, "M");
  expect_zero_from(calc.stack, 0, "S");
}

// A valid record padded past 5000 bytes also counts as unreadable, so lines have a length limit.
// The last argument names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Lines, StackFileDamage,
                         ::testing::Values(DamageCase{"OneNumber", "M 2 3"}, DamageCase{"Letters", "M 2 x y"},
                                           DamageCase{"Blank", ""}, DamageCase{"NoIndex", "M"},
                                           DamageCase{"Overlong", "M 2 3 3" + std::string(5000, ' ')},
                                           DamageCase{"Binary", std::string("\0\x01\xff\x80", 4)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StackFile, LastLineWithoutLineEndIsRead) {
  write_bytes("data", "1 1\nM 0 1 2\nS 0 3 4");
  arrays(2, 2, {});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory[0], Complex(1, 2));
  EXPECT_EQ(calc.stack[0], Complex(3, 4));
}

TEST_F(StackFile, WindowsLineEndsAreRead) {
  write_bytes("data", "1 2\r\nM 0 1 2\r\nM 1 5 6\r\nS 0 3 4\r\n");
  arrays(3, 3, {});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory, (std::vector<Complex>{{1, 2}, {5, 6}}));
  EXPECT_EQ(calc.stack, (std::vector<Complex>{{3, 4}}));
}

// A file far larger than its header announces: reading stops after the last
// record needed. The tail is a hole, so the test costs no disk space.
TEST_F(StackFile, HugeFileIsReadOnlyAsFarAsNeeded) {
  write_bytes("data", "1 2\nM 0 1 2\nM 1 3 4\nS 0 5 6\n");
  // The file is extended to 100 MiB of zero bytes after the four real lines. Those lines hold
  // every record the header asks for, so the load succeeds with them alone.
  ASSERT_EQ(::truncate("data", 100L * 1024 * 1024), 0);
  arrays(3, 3, {});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.memory, (std::vector<Complex>{{1, 2}, {3, 4}}));
  EXPECT_EQ(calc.stack, (std::vector<Complex>{{5, 6}}));
}

// 100 MB without a single line end after the header.
TEST_F(StackFile, HugeLineCountsAsUnreadable) {
  // The header asks for 4095 of each. The first record never ends, so it counts as unreadable and
  // every slot is zero, yet the arrays still take the header's sizes.
  write_bytes("data", "4095 4095\nM 0 1");
  ASSERT_EQ(::truncate("data", 100L * 1024 * 1024), 0);
  arrays(3, 3, {9, 9});
  ASSERT_TRUE(load_stack_memory_file(calc.values(), "data"));
  EXPECT_EQ(calc.stack_size(), 4095);
  EXPECT_EQ(calc.memory_size(), 4095);
  expect_zero_from(calc.memory, 0, "M");
  expect_zero_from(calc.stack, 0, "S");
}

struct RefusedCase {
  const char* name;
  std::string text;
  StackFileLoad outcome;
};

class StackFileRefused : public StackFile, public ::testing::WithParamInterface<RefusedCase> {};

// A refused file changes nothing: not the sizes, not one value.
TEST_P(StackFileRefused, KeepsTheArraysAsTheyWere) {
  write_bytes("data", GetParam().text);
  arrays(3, 7, {2, -2});
  EXPECT_EQ(load_stack_memory_file_outcome(calc.values(), "data"), GetParam().outcome);
  EXPECT_EQ(calc.stack_size(), 3);
  EXPECT_EQ(calc.memory_size(), 7);
  EXPECT_EQ(calc.stack, std::vector<Complex>(3, Complex(2, -2)));
  EXPECT_EQ(calc.memory, std::vector<Complex>(7, Complex(2, -2)));
}

// kNotStackFile means the header cannot be read at all: letters, empty, one number, a comma, or a
// header line over 5000 bytes. kSizesUnavailable means it reads, but a size is zero, negative or
// too large (stack 65536, memory 4096).
INSTANTIATE_TEST_SUITE_P(
    Files, StackFileRefused,
    ::testing::Values(RefusedCase{"Letters", "abc\n", StackFileLoad::kNotStackFile},
                      RefusedCase{"Empty", "", StackFileLoad::kNotStackFile},
                      RefusedCase{"OneNumber", "10\nM 0 1 1\n", StackFileLoad::kNotStackFile},
                      RefusedCase{"Comma", "10,100\n", StackFileLoad::kNotStackFile},
                      RefusedCase{"OverlongHeader", std::string(5000, ' ') + "1 1\n",
                                  StackFileLoad::kNotStackFile},
                      RefusedCase{"StackTooBig", "65536 3\nM 0 1 1\n", StackFileLoad::kSizesUnavailable},
                      RefusedCase{"StackNegative", "-1 5\n", StackFileLoad::kSizesUnavailable},
                      RefusedCase{"StackZero", "0 5\n", StackFileLoad::kSizesUnavailable},
                      RefusedCase{"MemoryTooBig", "5 4096\n", StackFileLoad::kSizesUnavailable},
                      RefusedCase{"MemoryZero", "5 0\n", StackFileLoad::kSizesUnavailable}),
    [](const auto& info) { return info.param.name; });

TEST_F(StackFile, MissingFileAndDevicesAreRefused) {
  arrays(3, 7, {2, -2});
  EXPECT_EQ(load_stack_memory_file_outcome(calc.values(), "absent"), StackFileLoad::kMissing);
  // A name of only blanks counts as missing, since leading blanks are not part of a name.
  EXPECT_EQ(load_stack_memory_file_outcome(calc.values(), "   "), StackFileLoad::kMissing);
  // Endless NUL bytes, a folder, a FIFO without a writer: none hangs or loads.
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  // /dev/zero gives NUL bytes without end, /dev/null is empty, "." is a folder, and the FIFO has
  // no writer. Each must come back kNotStackFile with the sizes unchanged.
  for (const char* name : {"/dev/zero", "/dev/null", ".", "fifo"}) {
    EXPECT_EQ(load_stack_memory_file_outcome(calc.values(), name), StackFileLoad::kNotStackFile) << name;
  }
  EXPECT_EQ(calc.stack_size(), 3);
  EXPECT_EQ(calc.memory_size(), 7);
}

TEST_F(StackFile, LeadingBlanksAreNotPartOfTheName) {
  arrays(1, 1, {});
  calc.stack.set(0, {4, 5});
  // Leading spaces and tabs are dropped on save, and on load a leading 0x01 byte and the spaces
  // after it are dropped too, so both calls reach the same file.
  save_stack_memory_file(calc.values(), " \t data");
  EXPECT_EQ(read_bytes("data"),
            "1 1\nM  0  0.00000000e+00 0.00000000e+00\nS  0  4.00000000e+00 5.00000000e+00\n");
  calc.stack.set(0, {});
  EXPECT_TRUE(load_stack_memory_file(calc.values(), "\x01  data"));
  EXPECT_EQ(calc.stack[0], Complex(4, 5));
}

}  // namespace
