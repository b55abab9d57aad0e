#include "display/memory_view.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/console.h"
#include "display/shown_lines.h"
#include "display/value_lines.h"

namespace {

constexpr double kShownModulus = 1e-100;
constexpr int kSecondColumn = 40;

// The modulus lies between the larger part and sqrt(2) times it, so it needs
// computing only when the larger part is near the threshold; there it is
// computed as it always was, so the rule holds to the last bit.
bool is_listed(Complex z) {
  const double re = std::fabs(z.real());
  const double im = std::fabs(z.imag());
  if (re < kShownModulus / 2 && im < kShownModulus / 2) return false;
  if (re < 2 * kShownModulus && im < 2 * kShownModulus)
    return !(std::hypot(z.real(), z.imag()) < kShownModulus);
  return true;  // a NaN part ends here too: such a register stays visible
}

// Writes the listed registers one or two to a line, each line ended.
class MemoryLines {
 public:
  MemoryLines(const CalcValues& values, const DisplaySettings& settings)
      : values_(values),
        settings_(settings),
        one_per_line_(settings.mem_display_mode == MemDisplayMode::kBoth) {}

  void add(int i) {
    Screen& s = screen();
    if (one_per_line_) {
      write_register(i);
      s.put('\n');
    } else if (!line_half_full_) {
      write_register(i);
      line_half_full_ = true;
    } else {
      if (s.column() < kSecondColumn) s.move_to(kSecondColumn, s.row());
      write_register(i);
      s.put('\n');
      line_half_full_ = false;
    }
  }

  void finish() {
    if (line_half_full_) screen().put('\n');
  }

 private:
  void write_register(int i) const {
    screen().write(std::to_string(i) + ": ");
    show_one_memory(i, values_, settings_);
  }

  const CalcValues& values_;
  const DisplaySettings& settings_;
  bool one_per_line_;
  bool line_half_full_ = false;
};

// Runs of zero registers are passed over sixteen at a time by the bit
// patterns of the magnitudes of their parts, which are ordered as the
// magnitudes are (a NaN's above every number's). Their bitwise or is at
// least the largest of them, so an or below the pattern of half the
// threshold means that none of the sixteen is listed. The or is taken two
// words at a time in four independent chains, so that a long memory of zeros
// is passed over at the speed of the loads.
constexpr int kBlock = 16;
using WordPair = std::uint64_t __attribute__((vector_size(16)));
static_assert(sizeof(Complex) == sizeof(WordPair));

bool block_may_hold_listed(const Complex* block) {
  constexpr int kChains = 4;
  WordPair any[kChains] = {};
  for (int k = 0; k < kBlock; k += kChains) {
    for (int chain = 0; chain < kChains; ++chain) {
      WordPair parts;
      std::memcpy(&parts, &block[k + chain], sizeof parts);
      any[chain] |= parts;
    }
  }
  const WordPair both = (any[0] | any[1]) | (any[2] | any[3]);
  constexpr std::uint64_t kMagnitudeBits = 0x7FFF'FFFF'FFFF'FFFFull;
  const std::uint64_t tiny = std::bit_cast<std::uint64_t>(kShownModulus / 2);
  return ((both[0] | both[1]) & kMagnitudeBits) >= tiny;
}

int next_candidate(const Complex* memory, int i, int registers) {
  while (i + kBlock <= registers && !block_may_hold_listed(memory + i)) i += kBlock;
  return i;
}

int register_count(const CalcValues& values) { return values.memory_size(); }

}  // namespace

void show_memory_view(const CalcValues& values, const DisplaySettings& settings) {
  screen().write("MEMORY:\n");
  // One pass keeps the numbers of the last listed registers, as many as the
  // lines that can show hold.
  constexpr int kKept = 2 * kLinesThatCanShow;
  std::array<int, kKept> last_listed{};
  int listed = 0;
  const int registers = register_count(values);
  const Complex* memory = values.memory.data();
  for (int i = next_candidate(memory, 0, registers); i < registers;
       i = next_candidate(memory, i + 1, registers))
    if (is_listed(memory[i])) last_listed[listed++ % kKept] = i;

  const int per_line = settings.mem_display_mode == MemDisplayMode::kBoth ? 1 : 2;
  const int lines = (listed + per_line - 1) / per_line;
  // Starting on a whole line keeps the pairs as the full list makes them.
  const int first = std::max(0, lines - kLinesThatCanShow) * per_line;
  MemoryLines out(values, settings);
  for (int n = first; n < listed; ++n) out.add(last_listed[n % kKept]);
  out.finish();
}

void show_memory_view_in_full(const CalcValues& values, const DisplaySettings& settings) {
  screen().write("MEMORY:\n");
  MemoryLines out(values, settings);
  const int registers = register_count(values);
  for (int i = 0; i < registers; ++i)
    if (is_listed(values.memory[static_cast<std::size_t>(i)])) out.add(i);
  out.finish();
}
