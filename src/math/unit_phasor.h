#pragma once
// Phasors at angles given in degrees or in units of π: the polar entry forms
// 4d2.3 and 4p0.5 and the command dtoa.
//
// The angle is reduced in its own unit, where that is exact, before anything
// is rounded: whole quarter turns are taken out as they are, and only the
// rest, at most 45 degrees, is turned into radians (to about 2^-104) and its
// sine and cosine summed. So every multiple of 90 degrees (of 0.5 in units of
// π) gives exact zeros and ones, 1d90 is (0, 1) and 180 dtoa is (-1, 0), and
// every other angle gives each part within an ulp of the true value, also
// where the formula's radians would have lost the angle's digits (1e6
// degrees). A zero part is always +0.

#include "math/complex.h"

// e^(iθ) for θ = degrees·π/180.
Complex unit_phasor_at_degrees(double degrees);
// e^(iθ) for θ = half_turns·π.
Complex unit_phasor_at_half_turns(double half_turns);

// magnitude·e^(iθ), each part rounded once; the magnitude is used as it is,
// also when negative.
Complex polar_at_degrees(double magnitude, double degrees);
Complex polar_at_half_turns(double magnitude, double half_turns);
