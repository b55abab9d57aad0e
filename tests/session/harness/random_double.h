#pragma once
// A random finite double from its bit pattern: every exponent, subnormals and
// both zeros come up, which random values in a range would not give.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

inline double random_double(std::mt19937_64& random) {
  double v;
  do {
    const std::uint64_t bits = random();
    std::memcpy(&v, &bits, sizeof v);
  } while (!std::isfinite(v));
  return v;
}
