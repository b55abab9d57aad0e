#pragma once
// How macros play: fast, the screen drawn when they end, or one key at a time.

struct MacroSpeed {
  bool slow_macros = false;  // macros play one key at a time

  friend bool operator==(const MacroSpeed&, const MacroSpeed&) = default;
};
