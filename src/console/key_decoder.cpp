#include "console/key_decoder.h"

#include "console/ascii.h"
#include "console/key_sequences.h"
#include "console/pc_keys.h"

namespace {

constexpr unsigned char kDel = 0x7F;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kCr = '\r';
constexpr unsigned char kLf = '\n';
constexpr unsigned char kTab = '\t';
constexpr unsigned char kCan = 0x18;  // cancels an open sequence
constexpr unsigned char kSub = 0x1A;  // likewise

// No key sends more parameter bytes than this; longer ones are still read to
// their end, so that none of their bytes leak out as keys.
constexpr std::size_t kMaxParams = 16;

// Extended codes of alt with keys that are no printable character.
constexpr unsigned char kAltBackspace = 0x0E;
constexpr unsigned char kAltEnter = 0x1C;
constexpr unsigned char kAltTab = 0xA5;
// ESC [ or ESC O and then nothing: alt with [ or with shifted O.
constexpr unsigned char kAltLeftBracket = 0x1A;
constexpr unsigned char kAltO = 0x18;

bool is_parameter_byte(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
// '$' is an intermediate byte by the standard, but rxvt-unicode ends its
// shifted keys with it.
bool is_intermediate_byte(unsigned char b) { return b >= 0x20 && b <= 0x2F && b != '$'; }
bool is_final_byte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || b == '$'; }

unsigned char alt_control_code(unsigned char b) {
  switch (b) {
    case kDel:
    case kBackspace: return kAltBackspace;
    case kCr:
    case kLf: return kAltEnter;
    case kTab: return kAltTab;
    default: return 0;
  }
}

// The extended code of alt with a key, 0 when that combination has none.
unsigned char alt_code(unsigned char key) {
  unsigned char code = alt_char_code(key);
  return code != 0 ? code : alt_control_code(key);
}

// U+0080 to U+00FF take two bytes in UTF-8, led by C2 or C3.
bool is_latin1_utf8_lead(unsigned char b) { return b == 0xC2 || b == 0xC3; }
bool is_utf8_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

void KeyDecoder::emit(unsigned char byte, std::vector<DecodedKey>& out) const {
  out.push_back({byte, pasting_});
}

void KeyDecoder::emit_extended(unsigned char code, std::vector<DecodedKey>& out) const {
  if (code == 0) return;
  emit(0, out);
  emit(code, out);
}

void KeyDecoder::feed(unsigned char byte, std::vector<DecodedKey>& out) {
  switch (state_) {
    case State::kGround: ground(byte, out); break;
    case State::kEscape: after_escape(byte, out); break;
    case State::kEscapeEscape: after_escape_escape(byte, out); break;
    case State::kCsi:
    case State::kSs3: in_sequence(byte, out); break;
    case State::kLinuxFunctionKey: linux_function_key(byte, out); break;
    case State::kUtf8Lead: after_utf8_lead(byte, out); break;
  }
}

void KeyDecoder::ground(unsigned char byte, std::vector<DecodedKey>& out) {
  bool was_after_cr = after_cr_;
  after_cr_ = byte == kCr;
  switch (byte) {
    case kEsc: state_ = State::kEscape; return;
    case 0: return;  // ctrl-space: a 0 byte would start an extended key
    case kDel: emit(kBackspace, out); return;
    case kCr: emit(kCr, out); return;
    case kLf:
      if (!was_after_cr) emit(kCr, out);
      return;
    default:
      if (byte >= 0x80 && eight_bit_alt_ != EightBitAlt::kOff && !pasting_) return eighth_bit(byte, out);
      emit(byte, out);
      return;
  }
}

// A byte with the eighth bit set, outside a paste. What is not alt with a
// key passes as it came.
void KeyDecoder::eighth_bit(unsigned char byte, std::vector<DecodedKey>& out) {
  if (eight_bit_alt_ == EightBitAlt::kUtf8) {
    if (is_latin1_utf8_lead(byte)) {
      utf8_lead_ = byte;
      state_ = State::kUtf8Lead;
    } else {
      emit(byte, out);
    }
    return;
  }
  unsigned char code = alt_code(static_cast<unsigned char>(byte - 0x80));
  if (code != 0)
    emit_extended(code, out);
  else
    emit(byte, out);
}

void KeyDecoder::after_utf8_lead(unsigned char byte, std::vector<DecodedKey>& out) {
  state_ = State::kGround;
  if (!is_utf8_continuation(byte)) {
    emit(utf8_lead_, out);
    ground(byte, out);
    return;
  }
  unsigned int code_point = ((utf8_lead_ & 0x1Fu) << 6) | (byte & 0x3Fu);
  unsigned char code = alt_code(static_cast<unsigned char>(code_point - 0x80));
  if (code != 0) {
    emit_extended(code, out);
  } else {
    emit(utf8_lead_, out);
    emit(byte, out);
  }
}

void KeyDecoder::start_sequence(State kind) {
  state_ = kind;
  params_.clear();
  overlong_ = false;
}

void KeyDecoder::after_escape(unsigned char byte, std::vector<DecodedKey>& out) {
  after_cr_ = false;
  if (byte == '[') return start_sequence(State::kCsi);
  if (byte == 'O') return start_sequence(State::kSs3);
  if (byte == kEsc) {
    state_ = State::kEscapeEscape;
    return;
  }
  state_ = State::kGround;
  unsigned char code = alt_char_code(byte);
  if (code == 0) code = alt_control_code(byte);
  emit_extended(code, out);  // alt with a key that has no code: dropped
  alt_prefix_ = false;
}

void KeyDecoder::after_escape_escape(unsigned char byte, std::vector<DecodedKey>& out) {
  if (byte == '[' || byte == 'O') {
    alt_prefix_ = true;
    start_sequence(byte == '[' ? State::kCsi : State::kSs3);
    return;
  }
  // The first ESC was a key of its own; the second starts afresh.
  emit(kEsc, out);
  if (byte == kEsc) return;
  state_ = State::kEscape;
  after_escape(byte, out);
}

void KeyDecoder::in_sequence(unsigned char byte, std::vector<DecodedKey>& out) {
  if (state_ == State::kCsi && params_.empty() && !overlong_ && byte == '[') {
    state_ = State::kLinuxFunctionKey;
    return;
  }
  if (is_parameter_byte(byte) || is_intermediate_byte(byte)) {
    if (params_.size() < kMaxParams)
      params_ += static_cast<char>(byte);
    else
      overlong_ = true;
    return;
  }
  if (is_final_byte(byte)) return finish_sequence(byte, out);
  // A byte that cannot be inside a sequence cuts it short: the sequence is
  // dropped and the byte counts on its own (CAN and SUB only cancel).
  state_ = State::kGround;
  alt_prefix_ = false;
  if (byte != kCan && byte != kSub) ground(byte, out);
}

void KeyDecoder::linux_function_key(unsigned char byte, std::vector<DecodedKey>& out) {
  SequenceMeaning meaning = linux_function_key_meaning(byte, alt_prefix_);
  state_ = State::kGround;
  alt_prefix_ = false;
  if (meaning.kind == SequenceMeaning::Kind::kExtendedKey) emit_extended(meaning.byte, out);
}

void KeyDecoder::finish_sequence(unsigned char final_byte, std::vector<DecodedKey>& out) {
  SequenceMeaning meaning;
  if (!overlong_) {
    meaning = state_ == State::kCsi ? csi_meaning(params_, final_byte, alt_prefix_)
                                    : ss3_meaning(params_, final_byte, alt_prefix_);
  }
  state_ = State::kGround;
  alt_prefix_ = false;
  params_.clear();
  switch (meaning.kind) {
    case SequenceMeaning::Kind::kExtendedKey: emit_extended(meaning.byte, out); break;
    case SequenceMeaning::Kind::kPlainKey: emit(meaning.byte, out); break;
    case SequenceMeaning::Kind::kPasteStart: pasting_ = true; break;
    case SequenceMeaning::Kind::kPasteEnd: pasting_ = false; break;
    case SequenceMeaning::Kind::kNothing: break;
  }
}

void KeyDecoder::time_out(std::vector<DecodedKey>& out) {
  bool bare = params_.empty() && !overlong_;
  switch (state_) {
    case State::kGround: return;
    case State::kEscape: emit(kEsc, out); break;
    case State::kEscapeEscape:
      emit(kEsc, out);
      emit(kEsc, out);
      break;
    case State::kCsi:
    case State::kSs3:
      // ESC [ or ESC O alone was alt with that key; anything longer is a
      // sequence cut short and is dropped.
      if (bare) {
        if (alt_prefix_) emit(kEsc, out);
        emit_extended(state_ == State::kCsi ? kAltLeftBracket : kAltO, out);
      }
      break;
    case State::kLinuxFunctionKey: break;
    case State::kUtf8Lead: emit(utf8_lead_, out); break;
  }
  state_ = State::kGround;
  alt_prefix_ = false;
  params_.clear();
  overlong_ = false;
}
