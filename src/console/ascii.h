#pragma once
// The ASCII Esc byte and case folding, shared by every layer. Folding touches
// only the letters A to Z: key bytes above 127 and the 0 of extended keys pass
// through unchanged.

inline constexpr unsigned char kEsc = 0x1B;

constexpr int to_lower_ascii(int c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

constexpr int to_upper_ascii(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
