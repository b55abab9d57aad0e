#pragma once
// Complex values whose parts are double-doubles (double_double.h): products
// of doubles held exactly, and sums and products of them with far more than
// double precision, rounded to Complex only at the end.

#include "math/complex.h"
#include "math/double_double.h"

struct PreciseComplex {
  DoubleDouble re;
  DoubleDouble im;
};

// u·v: each part's two products are exact, their sum rounded far below an ulp.
inline PreciseComplex precise_product(Complex u, Complex v) {
  return {dd_sub(two_prod(u.real(), v.real()), two_prod(u.imag(), v.imag())),
          dd_add(two_prod(u.real(), v.imag()), two_prod(u.imag(), v.real()))};
}

inline PreciseComplex precise_multiply(PreciseComplex u, PreciseComplex v) {
  return {dd_sub(dd_mul(u.re, v.re), dd_mul(u.im, v.im)), dd_add(dd_mul(u.re, v.im), dd_mul(u.im, v.re))};
}

inline PreciseComplex precise_add(PreciseComplex a, PreciseComplex b) {
  return {dd_add(a.re, b.re), dd_add(a.im, b.im)};
}

inline Complex round_precise(PreciseComplex v) { return {dd_round(v.re), dd_round(v.im)}; }
