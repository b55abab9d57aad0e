#pragma once
// Complex values whose parts are integers (big_integer.h) times one power of
// two shared by everything in a computation: sums and products of doubles
// carried out without rounding, then rounded to Complex once. Each part of
// the result is then as good as a double allows, however far below the
// other part it lies and however much cancelled on the way.

#include <initializer_list>

#include "math/big_integer.h"
#include "math/complex.h"

struct ExactComplex {
  BigInteger re;
  BigInteger im;
};

// The largest exponent at which every part of the values is an integer
// (0 when every part is zero). The values must be finite.
int common_unit_exponent(std::initializer_list<Complex> values);
// v·2^-exponent, exactly; exponent at most common_unit_exponent of v.
ExactComplex exact_at_exponent(Complex v, int exponent);

ExactComplex operator+(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator*(const ExactComplex& a, const ExactComplex& b);
// v·v with two products of integers instead of four: (a + b)(a − b) and 2ab.
ExactComplex squared(const ExactComplex& v);
ExactComplex conjugate(const ExactComplex& v);
// Re v² + Im v².
BigInteger norm(const ExactComplex& v);
// v^n by repeated squaring.
ExactComplex exact_power(const ExactComplex& v, unsigned n);
// The bits of the larger part.
int bit_length(const ExactComplex& v);

// v·2^exponent, each part within half an ulp and a hair.
Complex round_scaled(const ExactComplex& v, int exponent);
// (n/d)·2^exponent for a positive d, each part the same.
Complex round_quotient(const ExactComplex& n, const BigInteger& d, int exponent);
