#pragma once
// The text that the entry line reads back to exactly the same value, for
// copying a value out of the calculator.

#include <string>

#include "math/complex.h"

// The shortest decimal of each part that reads back bit for bit: "re,im", or
// re alone when the imaginary part is +0 ("1.5,-2", "0.03333333333333333").
// Exponents carry no '+' (an immediate key, which would end the entry line)
// and no leading zeros ("1e21", "5e-324"). Parts that are not finite are
// written "inf", "-inf" or "nan", which the entry line does not read.
std::string entry_text(Complex z);
