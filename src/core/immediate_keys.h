#pragma once
// The characters that end an entry line at once: * / + _ ? }
// The entry line stops at them; the macro listing breaks its lines after them.

inline bool is_immediate_key(int c) {
  return c == '*' || c == '/' || c == '+' || c == '_' || c == '?' || c == '}';
}
