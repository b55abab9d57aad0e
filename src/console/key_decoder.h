#pragma once
// Turns the bytes a terminal sends into PC key bytes: a plain key stays one
// byte, an extended key (function keys, cursor block, alt combinations)
// becomes 0 followed by its extended code. It understands the forms sent by
// xterm and the terminals that follow it, tmux, GNU screen, rxvt-unicode and
// the Linux console. A sequence it does not know is swallowed whole.
//
// A lone ESC cannot be told from the start of a sequence by its bytes alone:
// the caller waits kEscapeTimeoutMs for more and, if nothing comes, calls
// time_out(). The decoder itself never looks at a clock.

#include <string>
#include <vector>

inline constexpr int kEscapeTimeoutMs = 25;
// A paste arrives in one burst. One whose end marker does not come within
// this quiet time was no paste: the caller ends it with end_paste().
inline constexpr int kPasteQuietMs = 100;

// How alt with a key arrives when the terminal sets the eighth bit instead
// of sending ESC first (xterm's default): as the byte 0x80 + key, or, in a
// UTF-8 locale, as the UTF-8 form of U+0080 + key (alt-a: C3 A1).
enum class EightBitAlt { kOff, kSingleByte, kUtf8 };

struct DecodedKey {
  unsigned char byte;
  // Part of a bracketed paste: input the user meant, never typed-ahead keys.
  bool pasted;
  bool operator==(const DecodedKey&) const = default;
};

class KeyDecoder {
 public:
  // ESC-prefixed alt is always understood; the eighth-bit form as told.
  explicit KeyDecoder(EightBitAlt eight_bit_alt = EightBitAlt::kOff) : eight_bit_alt_(eight_bit_alt) {}

  // Feeds one byte from the terminal; finished key bytes are appended to out.
  void feed(unsigned char byte, std::vector<DecodedKey>& out);
  // Nothing followed within the timeout: a held ESC is the ESC key, a
  // sequence cut short is dropped.
  void time_out(std::vector<DecodedKey>& out);
  // True while bytes are held that more input may still complete.
  bool awaiting_more() const { return state_ != State::kGround; }
  bool in_paste() const { return pasting_; }
  // The paste's end marker never came: the bytes that follow are typed.
  void end_paste() { pasting_ = false; }

 private:
  enum class State { kGround, kEscape, kEscapeEscape, kCsi, kSs3, kLinuxFunctionKey, kUtf8Lead };

  void ground(unsigned char byte, std::vector<DecodedKey>& out);
  void after_escape(unsigned char byte, std::vector<DecodedKey>& out);
  void after_escape_escape(unsigned char byte, std::vector<DecodedKey>& out);
  void in_sequence(unsigned char byte, std::vector<DecodedKey>& out);
  void linux_function_key(unsigned char byte, std::vector<DecodedKey>& out);
  void eighth_bit(unsigned char byte, std::vector<DecodedKey>& out);
  void after_utf8_lead(unsigned char byte, std::vector<DecodedKey>& out);
  void finish_sequence(unsigned char final_byte, std::vector<DecodedKey>& out);
  void start_sequence(State kind);
  void emit(unsigned char byte, std::vector<DecodedKey>& out) const;
  void emit_extended(unsigned char code, std::vector<DecodedKey>& out) const;

  EightBitAlt eight_bit_alt_;
  State state_ = State::kGround;
  unsigned char utf8_lead_ = 0;
  bool alt_prefix_ = false;  // ESC ESC [ ...: the rxvt form of alt
  std::string params_;       // parameter bytes of the open sequence
  bool overlong_ = false;    // more parameter bytes than any key sends
  bool pasting_ = false;
  bool after_cr_ = false;  // a LF right after CR is the same line end
};
