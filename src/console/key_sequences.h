#pragma once
// What a complete escape sequence from a terminal means. The decoder collects
// the sequence; these tables say which key it was.

#include <cstdint>
#include <string_view>

struct SequenceMeaning {
  enum class Kind { kNothing, kExtendedKey, kPlainKey, kPasteStart, kPasteEnd };
  Kind kind = Kind::kNothing;
  std::uint8_t byte = 0;  // the extended code or the plain character
};

// ESC [ params final. alt_prefix: the sequence came after an extra ESC.
SequenceMeaning csi_meaning(std::string_view params, unsigned char final_byte, bool alt_prefix);
// ESC O params final.
SequenceMeaning ss3_meaning(std::string_view params, unsigned char final_byte, bool alt_prefix);
// ESC [ [ letter: the Linux console's F1 to F5.
SequenceMeaning linux_function_key_meaning(unsigned char letter, bool alt_prefix);
