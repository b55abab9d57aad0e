// The text of the stack and memory file: record and header lines, written and read.

#include "files/stack_file_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "files/stack_file_reader.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One expected line per record: the tag letter, the slot index, the value, and the exact text
// including the newline.
struct RecordCase {
  char tag;
  int index;
  Complex value;
  const char* text;
};

class FormatRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(FormatRecord, WritesTheLineByteForByte) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(format_record(c.tag, c.index, c.value), c.text);
}

// The rows fix the layout: the tag, then the index right-aligned in three columns (a four-digit
// index such as 4094 just pushes on), then each part in %e form with eight decimals. The imaginary
// part is preceded by a single space. Rounding shows in 9.999999999, which becomes 1.00000000e+01.
// Infinities are written as inf padded with spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormatRecord,
    ::testing::Values(
        RecordCase{'M', 0, {1.5, -2}, "M  0  1.50000000e+00 -2.00000000e+00\n"},
        RecordCase{'M', 1, {0, 0}, "M  1  0.00000000e+00 0.00000000e+00\n"},
        RecordCase{'S', 0, {0, 0}, "S  0  0.00000000e+00 0.00000000e+00\n"},
        RecordCase{'S', 42, {3.14159265358979, 1e-100}, "S 42  3.14159265e+00 1.00000000e-100\n"},
        RecordCase{'M', 100, {-1.234567891e300, 9.99999999e-5}, "M100  -1.23456789e+300 9.99999999e-05\n"},
        RecordCase{'M', 149, {123456789.49, -0.5}, "M149  1.23456789e+08 -5.00000000e-01\n"},
        RecordCase{'S', 4094, {9.999999999, 0}, "S4094  1.00000000e+01 0.00000000e+00\n"},
        RecordCase{'M', 7, {kInf, -kInf}, "M  7           inf         -inf\n"}));

// The header gives the stack size first and the memory size second, yet memory records are written
// before stack records.
TEST(FormatFile, HeaderThenMemoryThenStack) {
  std::vector<Complex> stack{{1, 0}, {2, 0}};
  std::vector<Complex> memory{{1.5, -2}, {0, 0}, {0, 3}};
  EXPECT_EQ(format_stack_memory_file(stack, memory),
            "2 3\n"
            "M  0  1.50000000e+00 -2.00000000e+00\n"
            "M  1  0.00000000e+00 0.00000000e+00\n"
            "M  2  0.00000000e+00 3.00000000e+00\n"
            "S  0  1.00000000e+00 0.00000000e+00\n"
            "S  1  2.00000000e+00 0.00000000e+00\n");
}

struct HeaderCase {
  const char* line;
  bool ok;
  int stack_entries;
  int memory_registers;
};

class ParseHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ParseHeader, ReadsTwoDecimalNumbers) {
  const HeaderCase& c = GetParam();
  std::optional<ArraySizes> sizes = parse_header(c.line);
  ASSERT_EQ(sizes.has_value(), c.ok) << c.line;
  if (!c.ok) return;
  EXPECT_EQ(sizes->stack_entries, c.stack_entries) << c.line;
  EXPECT_EQ(sizes->memory_registers, c.memory_registers) << c.line;
}

// parse_header reads two integers after any white space and ignores whatever follows the second.
// Negative sizes get through, and overflow is clamped to 2147483647, so range checks fall to the
// caller. A record line fails because its tag is not a number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseHeader,
    ::testing::Values(HeaderCase{"10 100", true, 10, 100}, HeaderCase{"  5\t20 trailing", true, 5, 20},
                      HeaderCase{"10 100\r", true, 10, 100}, HeaderCase{"65536 3", true, 65536, 3},
                      HeaderCase{"-1 5", true, -1, 5}, HeaderCase{"99999999999 1", true, 2147483647, 1},
                      HeaderCase{"abc", false, 0, 0}, HeaderCase{"", false, 0, 0},
                      HeaderCase{"10", false, 0, 0}, HeaderCase{"10,100", false, 0, 0},
                      HeaderCase{"10 x100", false, 0, 0},
                      HeaderCase{"M  0  1.50000000e+00 -2.00000000e+00", false, 0, 0}));

struct RecordParseCase {
  const char* line;
  bool ok;
  double re;
  double im;
};

class ParseRecord : public ::testing::TestWithParam<RecordParseCase> {};

TEST_P(ParseRecord, ReadsTheTwoValuesAfterTagAndIndex) {
  const RecordParseCase& c = GetParam();
  std::optional<Complex> v = parse_record(c.line);
  ASSERT_EQ(v.has_value(), c.ok) << c.line;
  if (!c.ok) return;
  auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
  EXPECT_TRUE(same(v->real(), c.re)) << c.line << " re " << v->real();
  EXPECT_TRUE(same(v->imag(), c.im)) << c.line << " im " << v->imag();
}

// A record is a run of letters, then an integer index that may touch it ("S4094", "Mem 12"), then
// two doubles. Text after the second double is ignored, but a comma with nothing after it fails.
// Text inf and nan read as such, 1e999 overflows to inf, and -1e-999 underflows to -0.0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRecord,
    ::testing::Values(
        RecordParseCase{"M  0  1.50000000e+00 -2.00000000e+00", true, 1.5, -2},
        RecordParseCase{"M100  -1.23456789e+300 9.99999999e-05", true, -1.23456789e300, 9.99999999e-05},
        RecordParseCase{"S4094  1 2", true, 1, 2},
        RecordParseCase{"S  3  1.5 2.5 anything after", true, 1.5, 2.5},
        RecordParseCase{"  M 7\t-3\t4\r", true, -3, 4}, RecordParseCase{"Mem 12 5 6", true, 5, 6},
        RecordParseCase{"M  7           inf         -inf", true, kInf, -kInf},
        RecordParseCase{"M  8  nan -nan", true, kNaN, kNaN},
        RecordParseCase{"M  9  1e999 -1e-999", true, kInf, -0.0}, RecordParseCase{"M  1  1.5", false, 0, 0},
        RecordParseCase{"M  1", false, 0, 0}, RecordParseCase{"M  x  1 2", false, 0, 0},
        RecordParseCase{"M  1  a b", false, 0, 0}, RecordParseCase{"", false, 0, 0},
        RecordParseCase{"   ", false, 0, 0}, RecordParseCase{"M  1  1.5,2", false, 0, 0}));

// Bytes after a NUL count as if the line ended there. The first line is then left with one number
// and fails; the second already has both numbers.
TEST(ParseRecord, ANulByteEndsTheLine) {
  EXPECT_FALSE(parse_record(std::string("M  1  1.5\0 2", 12)).has_value());
  std::optional<Complex> v = parse_record(std::string("M  1  1.5 2\0 junk", 17));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, Complex(1.5, 2));
}

// The calculator's values written whole and read back are the same values,
// as long as each part has at most nine significant digits.
TEST(FormatFile, ValuesWrittenAndReadBackAreEqual) {
  CalcValues values;
  values.stack.assign(3, Complex{});
  values.stack.push({1.25, -3});  // x away from the ring's first slot
  values.stack.set(2, {-6.02214076e23, 1e-100});
  values.memory.assign({{0, 0}, {2.5, 0.125}, {kInf, -kInf}, {0, 0}});
  const std::string text = format_stack_memory_file(values);
  // The overload that takes the whole values must write the same text as the one given values() of
  // the stack and the memory, so the stack is written in the order values() returns.
  EXPECT_EQ(text, format_stack_memory_file(values.stack.values(), values.memory));

  // The temporary file is closed by fclose when the pointer leaves scope. rewind brings the
  // position back to the start before reading.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
  ASSERT_TRUE(file);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file.get()), text.size());
  std::rewind(file.get());
  LineReader lines(file.get());
  const std::optional<ArraySizes> sizes = read_stack_file_header(lines);
  ASSERT_TRUE(sizes.has_value());
  // The header must be read first: its sizes tell read_stack_file_records how many records to take
  // before they are gathered back into values.
  EXPECT_EQ(values_of_records(read_stack_file_records(lines, *sizes)), values);
}

}  // namespace
