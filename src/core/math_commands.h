#pragma once
// The commands that compute: arithmetic, powers, the network and phasor
// helpers and the elementary complex functions.

#include <string_view>

// Runs the math command named by word (already in lower case). False when the
// word names no math command.
bool run_math_command(std::string_view word);
