#pragma once
// The commands that compute: arithmetic, powers, the network and phasor
// helpers and the elementary complex functions.

#include <optional>
#include <string_view>

enum class MathOutcome {
  kDone,
  kRefusedByGuard,  // the guarded value was too small; nothing changed
};

// Runs the math command named by word (already in lower case). Empty when the
// word names no math command.
std::optional<MathOutcome> run_math_command(std::string_view word);
