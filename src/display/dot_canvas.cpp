#include "display/dot_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr char32_t kBrailleBlank = 0x2800;

// The bit of each dot of a cell, by its row, then its column.
constexpr std::uint8_t kDotBits[DotCanvas::kDotsDown][DotCanvas::kDotsAcross] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// k * rise / run to the nearest integer, halves away from zero, where
// 0 <= k <= run and |rise| <= run < 2^32: exact, without overflow.
long long nearest_multiple(unsigned long long k, long long rise, unsigned long long run) {
  const unsigned long long magnitude =
      rise < 0 ? 0ULL - static_cast<unsigned long long>(rise) : static_cast<unsigned long long>(rise);
  const unsigned long long product = k * magnitude;
  unsigned long long quotient = product / run;
  const unsigned long long remainder = product % run;
  if (remainder >= run - remainder) ++quotient;
  return rise < 0 ? -static_cast<long long>(quotient) : static_cast<long long>(quotient);
}

}  // namespace

DotCanvas::DotCanvas(int columns, int rows)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

void DotCanvas::set(int x, int y) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  const auto cell = static_cast<std::size_t>((y / kDotsDown) * columns_ + x / kDotsAcross);
  cells_[cell] |= kDotBits[y % kDotsDown][x % kDotsAcross];
}

// Bresenham's line, each step worked out on its own rather than from the
// one before, so that only the steps over the canvas are taken: along the
// longer direction one dot a step, across it the dot nearest the true line.
void DotCanvas::line(int x0, int y0, int x1, int y1) {
  const bool steep =
      std::llabs(static_cast<long long>(y1) - y0) > std::llabs(static_cast<long long>(x1) - x0);
  // Major and minor coordinates, from the end with the smaller major one.
  long long m0 = steep ? y0 : x0, n0 = steep ? x0 : y0;
  long long m1 = steep ? y1 : x1, n1 = steep ? x1 : y1;
  if (m0 > m1) {
    std::swap(m0, m1);
    std::swap(n0, n1);
  }
  const long long run = m1 - m0;
  const long long first = std::max(m0, 0LL);
  const long long last = std::min(m1, static_cast<long long>(steep ? height() : width()) - 1);
  for (long long m = first; m <= last; ++m) {
    const long long n = run == 0 ? n0
                                 : n0 + nearest_multiple(static_cast<unsigned long long>(m - m0), n1 - n0,
                                                         static_cast<unsigned long long>(run));
    // Both lie between the ends, so they are ints.
    set(static_cast<int>(steep ? n : m), static_cast<int>(steep ? m : n));
  }
}

void DotCanvas::draw(Screen& screen, int left, int top) const {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column)
      if (const std::uint8_t dots = cells_[static_cast<std::size_t>(row * columns_ + column)]; dots != 0)
        screen.put_at(left + column, top + row, kBrailleBlank + dots);
}
