/*
 * Drives KeyDecoder byte by byte and checks the keys it emits, flattened to a byte string in which
 * an extended key is a 0 followed by its key code. Tables of the sequences sent by xterm, tmux,
 * GNU screen, rxvt-unicode and the Linux console are each decoded without a timeout, once alone
 * and once with a plain 'x' after them. Further cases cover alt read from the eighth bit, the
 * timeout that tells a lone ESC from a sequence, bracketed paste, and the round trip from every
 * name in the macro key table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/key_decoder.h"
#include "macros/key_names.h"

namespace {

using namespace std::string_literals;

// Keeps only each key's byte and drops the pasted flag, so up arrives as the two bytes 0 and 0x48,
// the form key() builds for comparison.
std::string bytes_of(const std::vector<DecodedKey>& keys) {
  std::string s;
  for (const DecodedKey& k : keys) s += static_cast<char>(k.byte);
  return s;
}

// Feeds the bytes and gives what came out, without a timeout: a complete
// sequence must never need one.
std::string decode_complete(const std::string& input, bool* still_waiting = nullptr) {
  // A new decoder per call, so nothing held from one case can leak into the next.
  KeyDecoder d;
  std::vector<DecodedKey> out;
  // The cast keeps bytes above 0x7F from reaching feed as negative values where char is signed.
  for (char c : input) d.feed(static_cast<unsigned char>(c), out);
  // Read before any timeout: true means the decoder still holds bytes that a later byte could
  // complete.
  if (still_waiting) *still_waiting = d.awaiting_more();
  return bytes_of(out);
}

// Feeds the bytes, then lets the escape timeout run out.
std::string decode_then_pause(const std::string& input) {
  KeyDecoder d;
  std::vector<DecodedKey> out;
  for (char c : input) d.feed(static_cast<unsigned char>(c), out);
  // Acts as if the escape pause had passed, so whatever is held must now come out or be dropped.
  d.time_out(out);
  EXPECT_FALSE(d.awaiting_more());
  return bytes_of(out);
}

// The "s literal gives a one-byte string holding NUL; a plain char pointer would stop before it
// and lose the leading 0.
std::string key(int code) { return "\0"s + static_cast<char>(code); }
std::string named(const char* name) { return key(KeyNameToCode(name)); }

// Spells ESC as \e and other control or high bytes as \x followed by the decimal value, since
// std::to_string is decimal: 0x7F prints as \x127.
std::string printable(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (c == 0x1B)
      r += "\\e";
    else if (c < 0x20 || c >= 0x7F)
      r += "\\x" + std::to_string(c);
    else
      r += static_cast<char>(c);
  }
  return r;
}

// A byte sequence and the decoded bytes it must give; an empty expected string means the whole
// sequence is swallowed.
struct SequenceCase {
  const char* sequence;
  std::string expected;
};

// Each sequence must decode fully without a timeout and leave nothing held. The second pass
// appends 'x' and requires exactly the key followed by 'x', so a decoder that takes one byte too
// many or too few fails.
void expect_table(const char* family, const std::vector<SequenceCase>& cases) {
  for (const SequenceCase& c : cases) {
    bool waiting = false;
    std::string got = decode_complete(c.sequence, &waiting);
    EXPECT_EQ(printable(got), printable(c.expected)) << family << ": " << printable(c.sequence);
    EXPECT_FALSE(waiting) << family << ": " << printable(c.sequence) << " left bytes held";
    // The key ends where its sequence ends: a following key is untouched.
    EXPECT_EQ(printable(decode_complete(c.sequence + "x"s)), printable(c.expected + "x"))
        << family << ": " << printable(c.sequence);
  }
}

// The parameter after ';' is the modifier: 2 gives the '#' (shift) name, 5 the '^' (ctrl) name,
// and 3 or 9 the '@' (alt) name. Shift on a cursor key is dropped, and combined modifiers keep one
// prefix, as the trailing comments say. The ESC O 2 P and ESC [11~ forms must decode too.
TEST(KeyDecoder, XtermAndItsFollowers) {
  expect_table("xterm", {
                            {"\x1bOP", named("f1")},
                            {"\x1bOQ", named("f2")},
                            {"\x1bOR", named("f3")},
                            {"\x1bOS", named("f4")},
                            {"\x1b[15~", named("f5")},
                            {"\x1b[17~", named("f6")},
                            {"\x1b[18~", named("f7")},
                            {"\x1b[19~", named("f8")},
                            {"\x1b[20~", named("f9")},
                            {"\x1b[21~", named("f10")},
                            {"\x1b[23~", named("f11")},
                            {"\x1b[24~", named("f12")},
                            {"\x1b[1;2P", named("#f1")},
                            {"\x1b[15;2~", named("#f5")},
                            {"\x1b[24;2~", named("#f12")},
                            {"\x1b[1;5P", named("^f1")},
                            {"\x1b[21;5~", named("^f10")},
                            {"\x1b[23;5~", named("^f11")},
                            {"\x1b[1;3P", named("@f1")},
                            {"\x1b[1;3S", named("@f4")},
                            {"\x1b[24;3~", named("@f12")},
                            {"\x1b[1;9P", named("@f1")},  // meta
                            {"\x1b[1;6P", named("^f1")},
                            {"\x1b[1;7Q", named("@f2")},  // ctrl wins over shift, alt over ctrl
                            {"\x1b[A", named("up")},
                            {"\x1b[B", named("down")},
                            {"\x1b[C", named("right")},
                            {"\x1b[D", named("left")},
                            {"\x1b[H", named("home")},
                            {"\x1b[F", named("end")},
                            {"\x1b[2~", named("insert")},
                            {"\x1b[3~", named("delete")},
                            {"\x1b[5~", named("pageup")},
                            {"\x1b[6~", named("pagedown")},
                            {"\x1bOA", named("up")},
                            {"\x1bOH", named("home")},  // application cursor mode
                            {"\x1bOF", named("end")},
                            {"\x1b[1;2A", named("up")},  // shift: the PC has no code
                            {"\x1b[1;5D", named("^left")},
                            {"\x1b[1;5C", named("^right")},
                            {"\x1b[1;5F", named("^end")},
                            {"\x1b[6;5~", named("^pagedown")},
                            {"\x1b[1;5H", named("^home")},
                            {"\x1b[5;5~", named("^pageup")},
                            {"\x1b[1;5A", named("^up")},
                            {"\x1b[1;5B", named("^down")},
                            {"\x1b[2;5~", named("^insert")},
                            {"\x1b[3;5~", named("^delete")},
                            {"\x1b[1;3H", named("@home")},
                            {"\x1b[1;3A", named("@up")},
                            {"\x1b[5;3~", named("@pageup")},
                            {"\x1b[1;3D", named("@left")},
                            {"\x1b[1;3C", named("@right")},
                            {"\x1b[1;3F", named("@end")},
                            {"\x1b[1;3B", named("@down")},
                            {"\x1b[6;3~", named("@pagedown")},
                            {"\x1b[2;3~", named("@insert")},
                            {"\x1b[3;3~", named("@delete")},
                            {"\x1b[1;4D", named("@left")},
                            {"\x1b[Z", key(0x0F)},  // shift-tab
                            {"\x1bO1;2P", named("#f1")},
                            {"\x1bO2P", named("#f1")},  // older VTE, Konsole
                            {"\x1bO5P", named("^f1")},
                            {"\x1b[11~", named("f1")},  // X11R6 xterm
                            {"\x1b[14~", named("f4")},
                            {"\x1b[5A", named("^up")},
                        });
}

// ESC followed by a printable key gives its '@' name, and a capital folds to the same name as its
// lower case. Bytes whose alt form has no name give their key code directly. ESC before '!', 0x01
// or 0xC3 gives nothing at all, and the 'x' appended in expect_table proves that both bytes were
// taken.
TEST(KeyDecoder, AltAsEscapePrefix) {
  expect_table("alt prefix", {
                                 {"\x1b"
                                  "a",
                                  named("@a")},
                                 {"\x1b"
                                  "A",
                                  named("@a")},
                                 {"\x1b"
                                  "q",
                                  named("@q")},
                                 {"\x1b"
                                  "p",
                                  named("@p")},
                                 {"\x1b"
                                  "z",
                                  named("@z")},
                                 {"\x1b"
                                  "m",
                                  named("@m")},
                                 {"\x1b;", named("@;")},
                                 {"\x1b'", named("@'")},
                                 {"\x1b,", named("@,")},
                                 {"\x1b.", named("@.")},
                                 {"\x1b/", named("@/")},
                                 {"\x1b"
                                  "1",
                                  named("@1")},
                                 {"\x1b"
                                  "9",
                                  named("@9")},
                                 {"\x1b"
                                  "0",
                                  named("@0")},
                                 {"\x1b-", named("@-")},
                                 {"\x1b=", named("@=")},
                                 {"\x1b"
                                  "f",
                                  named("@f")},
                                 {"\x1b"
                                  "o",
                                  named("@o")},
                                 {"\x1b]", key(0x1B)},
                                 {"\x1b\\", key(0x2B)},
                                 {"\x1b`", key(0x29)},
                                 {"\x1b\x7f", key(0x0E)},
                                 {"\x1b\r", key(0x1C)},
                                 {"\x1b\t", key(0xA5)},
                                 {"\x1b!", ""},
                                 {"\x1b\x01", ""},
                                 {"\x1b\xc3", ""},
                             });
}

// Feeds the bytes to a decoder that reads eighth-bit alt in the given form,
// then lets the escape timeout run out.
std::string decode_eight_bit(EightBitAlt form, const std::string& input) {
  // The form chooses whether alt arrives as one byte, as UTF-8 or not at all; the timeout below
  // flushes a trailing lone lead byte.
  KeyDecoder d(form);
  std::vector<DecodedKey> out;
  for (char c : input) d.feed(static_cast<unsigned char>(c), out);
  d.time_out(out);
  EXPECT_FALSE(d.awaiting_more());
  return bytes_of(out);
}

struct EightBitCase {
  EightBitAlt form;
  const char* what;
  std::string input;
  std::string expected;
};

// In kSingleByte, alt adds 0x80 to the key's byte, so alt-a is 0x61 + 0x80 = 0xE1; in kUtf8 that
// same value comes UTF-8 encoded as C3 A1. Capitals fold to the lower-case name, values with no
// alt name pass unchanged, and inside a bracketed paste no byte is turned into a key.
TEST(KeyDecoder, AltWithTheEighthBitSet) {
  using enum EightBitAlt;
  // A UTF-8 lead byte not followed by a continuation byte passes through raw, and the next byte is
  // decoded on its own, as the ESC case shows; kOff passes every byte.
  const EightBitCase cases[] = {
      {kSingleByte, "alt-a", "\xe1", named("@a")},
      {kSingleByte, "alt-A", "\xc1", named("@a")},
      {kSingleByte, "alt-1", "\xb1", named("@1")},
      {kSingleByte, "alt-z then a",
       "\xfa"
       "a",
       named("@z") + "a"},
      {kSingleByte, "alt-backspace", "\xff", key(0x0E)},
      {kSingleByte, "alt-enter", "\x8d", key(0x1C)},
      {kSingleByte, "alt-tab", "\x89", key(0xA5)},
      {kSingleByte, "alt with a key that has no code passes", "\xa1", "\xa1"},
      {kSingleByte, "a paste keeps its bytes", "\x1b[200~\xe1\x1b[201~\xe1", "\xe1" + named("@a")},
      {kUtf8, "alt-a", "\xc3\xa1", named("@a")},
      {kUtf8, "alt-A", "\xc3\x81", named("@a")},
      {kUtf8, "alt-1", "\xc2\xb1", named("@1")},
      {kUtf8, "alt-q twice", "\xc3\xb1\xc3\xb1", named("@q") + named("@q")},
      {kUtf8, "alt-backspace", "\xc3\xbf", key(0x0E)},
      {kUtf8, "alt-enter", "\xc2\x8d", key(0x1C)},
      {kUtf8, "other text passes", "\xe2\x82\xac", "\xe2\x82\xac"},
      {kUtf8, "alt with a key that has no code passes", "\xc2\xa1", "\xc2\xa1"},
      {kUtf8, "a lead byte cut short",
       "\xc3"
       "x",
       "\xc3"
       "x"},
      {kUtf8, "a lead byte before ESC",
       "\xc3\x1b"
       "a",
       "\xc3" + named("@a")},
      {kUtf8, "a lead byte and then nothing", "\xc3", "\xc3"},
      {kUtf8, "the single-byte form is no key here", "\xe1", "\xe1"},
      {kUtf8, "a paste keeps its bytes", "\x1b[200~\xc3\xa1\x1b[201~", "\xc3\xa1"},
      {kOff, "off: the byte passes", "\xe1", "\xe1"},
      {kOff, "off: UTF-8 passes", "\xc3\xa1", "\xc3\xa1"},
  };
  // decode_eight_bit times out at the end, so a lone lead byte left last is flushed rather than
  // held.
  for (const EightBitCase& c : cases)
    EXPECT_EQ(printable(decode_eight_bit(c.form, c.input)), printable(c.expected)) << c.what;
}

TEST(KeyDecoder, EveryAltLetterAndDigitHasItsEighthBitForm) {
  for (char k : std::string("abcdefghijklmnopqrstuvwxyz0123456789")) {
    std::string name = std::string("@") + k;
    // One byte, 0x80 plus the key: '0' (0x30) becomes 0xB0.
    std::string single(1, static_cast<char>(0x80 + k));
    unsigned cp = 0x80u + static_cast<unsigned char>(k);
    // Two-byte UTF-8 of that value, which is enough because it stays below 0x800: for 'a', 0xE1
    // gives 0xC0 | 3 = 0xC3 and 0x80 | 0x21 = 0xA1.
    std::string utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    EXPECT_EQ(decode_eight_bit(EightBitAlt::kSingleByte, single), named(name.c_str())) << name;
    EXPECT_EQ(decode_eight_bit(EightBitAlt::kUtf8, utf8), named(name.c_str())) << name;
  }
}

// Besides the xterm forms, tmux sends home and end as ESC [1~ and ESC [4~. The application
// keypad's ESC O p to y, k and M must decode to the plain digits, '+' and Enter rather than to
// named keys.
TEST(KeyDecoder, Tmux) {
  // The bytes tmux 3 sends to a program for its key names.
  expect_table("tmux", {
                           {"\x1bOP", named("f1")},
                           {"\x1b[24~", named("f12")},
                           {"\x1b[15;2~", named("#f5")},
                           {"\x1b[21;5~", named("^f10")},
                           {"\x1b[1;3P", named("@f1")},
                           {"\x1b"
                            "a",
                            named("@a")},
                           {"\x1b;", named("@;")},
                           {"\x1b"
                            "0",
                            named("@0")},
                           {"\x1b=", named("@=")},
                           {"\x1b[1~", named("home")},
                           {"\x1b[4~", named("end")},
                           {"\x1b[1;5D", named("^left")},
                           {"\x1b[5;5~", named("^pageup")},
                           {"\x1b[3;3~", named("@delete")},
                           {"\x1b[1;3H", named("@home")},
                           {"\x1b[1;5H", named("^home")},
                           {"\x1bOp", "0"},
                           {"\x1bOy", "9"},  // application keypad
                           {"\x1bOk", "+"},
                           {"\x1bOM", "\r"},
                       });
}

// GNU screen mixes ESC O function keys, tilde-numbered home and end, and ESC O cursor keys.
TEST(KeyDecoder, GnuScreen) {
  expect_table("screen", {
                             {"\x1bOP", named("f1")},
                             {"\x1bOS", named("f4")},
                             {"\x1b[15~", named("f5")},
                             {"\x1b[23~", named("f11")},
                             {"\x1b[1~", named("home")},
                             {"\x1b[4~", named("end")},
                             {"\x1bOA", named("up")},
                             {"\x1bOD", named("left")},
                             {"\x1b"
                              "k",
                              named("@k")},
                         });
}

// rxvt marks modifiers by the final byte: '$' gives the '#' name, and '^' and '@' both give the
// '^' name. Shifted F3 to F10 use 25 to 34 with '~', while shifted F11 and F12 reuse 23 and 24
// with '$'. Alt is an extra ESC before the whole sequence, ESC O a to d are the ctrl cursor keys,
// and shift on home or up is dropped.
TEST(KeyDecoder, RxvtUnicode) {
  expect_table(
      "rxvt",
      {
          {"\x1b[11~", named("f1")},      {"\x1b[24~", named("f12")},      {"\x1b[25~", named("#f3")},
          {"\x1b[28~", named("#f5")},     {"\x1b[34~", named("#f10")},     {"\x1b[23$", named("#f11")},
          {"\x1b[24$", named("#f12")},    {"\x1b[11^", named("^f1")},      {"\x1b[21^", named("^f10")},
          {"\x1b[24^", named("^f12")},    {"\x1b[25^", named("^f3")},      {"\x1b[23@", named("^f11")},
          {"\x1b\x1b[11~", named("@f1")}, {"\x1b\x1b[24~", named("@f12")}, {"\x1b[7~", named("home")},
          {"\x1b[8~", named("end")},      {"\x1b[7^", named("^home")},     {"\x1b[8^", named("^end")},
          {"\x1b[5^", named("^pageup")},  {"\x1b[6^", named("^pagedown")}, {"\x1b[2^", named("^insert")},
          {"\x1b[3^", named("^delete")},  {"\x1bOd", named("^left")},      {"\x1bOc", named("^right")},
          {"\x1bOa", named("^up")},       {"\x1bOb", named("^down")},      {"\x1b[a", named("up")},
          {"\x1b\x1b[D", named("@left")}, {"\x1b\x1b[7~", named("@home")}, {"\x1b\x1b[3~", named("@delete")},
          {"\x1b\x1bOd", named("@left")}, {"\x1b[7$", named("home")},
      });
}

// The Linux console sends F1 to F5 as ESC [[ A to E; any other byte after ESC [[, letter or digit,
// ends a sequence that decodes to nothing.
TEST(KeyDecoder, LinuxConsole) {
  expect_table("linux", {
                            {"\x1b[[A", named("f1")},
                            {"\x1b[[B", named("f2")},
                            {"\x1b[[C", named("f3")},
                            {"\x1b[[D", named("f4")},
                            {"\x1b[[E", named("f5")},
                            {"\x1b[17~", named("f6")},
                            {"\x1b[24~", named("f12")},
                            {"\x1b[25~", named("#f3")},
                            {"\x1b[1~", named("home")},
                            {"\x1b[4~", named("end")},
                            {"\x1b[2~", named("insert")},
                            {"\x1b[3~", named("delete")},
                            {"\x1b[5~", named("pageup")},
                            {"\x1b[6~", named("pagedown")},
                            {"\x1b[A", named("up")},
                            {"\x1b\x1b[[A", named("@f1")},
                            {"\x1b[[F", ""},
                            {"\x1b[[5", ""},
                        });
}

// Enter comes out as CR whether the terminal sends CR, LF or CR LF, but CR CR and LF LF stay two
// presses. DEL becomes backspace 0x08, and other bytes, high ones included, pass unchanged.
TEST(KeyDecoder, PlainKeys) {
  expect_table("plain", {
                            {"3.5,-1", "3.5,-1"},
                            {"\r", "\r"},
                            {"\n", "\r"},
                            {"\r\n", "\r"},
                            {"\r\r", "\r\r"},
                            {"\n\n", "\r\r"},
                            {"\x7f", "\x08"},
                            {"\x08", "\x08"},
                            {"\t", "\t"},
                            {"\x03", "\x03"},
                            {"\xe9", "\xe9"},
                        });
  // A NUL byte inside the text would start an extended key: it is dropped.
  EXPECT_EQ(decode_complete("a\0b"s), "ab");
}

// Sequences with no key, among them a device attributes reply, a mouse report, focus-in and
// parameters far too large for an int, must be consumed to their final byte so that none of their
// bytes come out.
TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  expect_table("unknown", {
                              {"\x1b[99~", ""},
                              {"\x1b[?1;2c", ""},
                              {"\x1b[1;5E", ""},
                              {"\x1b[12;5u", ""},
                              {"\x1b[<0;10;5M", ""},
                              {"\x1b[1;2;3A", ""},
                              {"\x1b[I", ""},
                              {"\x1bOE", ""},
                              {"\x1bO5p", ""},
                              {"\x1b[200;5~", ""},
                              {"\x1b[1 q", ""},
                              {"\x1b[16~", ""},
                              {"\x1b[12345678901234567890123456789012345678901234567890~", ""},
                              {"\x1b[99999999999;3~", ""},
                          });
}

// A control byte or a fresh ESC arriving mid-sequence drops what was gathered and is then decoded
// on its own: ESC [1 ESC [A is up. CAN (0x18) itself vanishes and the 'A' after it is plain text.
// Of three ESCs before 'a', the first two come out as plain ESC and the last pairs with 'a' as
// alt-a.
TEST(KeyDecoder, AByteThatCannotBelongCutsASequenceShort) {
  expect_table("interrupted", {
                                  {"\x1b[1;\x03", "\x03"},
                                  {"\x1b[1\x1b[A", named("up")},
                                  {"\x1b[1;5\x18"
                                   "A",
                                   "A"},
                                  {"\x1bO\x7f", "\x08"},
                                  {"\x1b[1;5\r", "\r"},
                                  {"\x1b\x1b\x1b"
                                   "a",
                                   "\x1b\x1b" + named("@a")},
                                  {"\x1b\x1b"
                                   "a",
                                   "\x1b" + named("@a")},
                              });
}

// Only the pause tells a lone ESC, or ESC [ or ESC O with nothing after, from the start of a
// sequence. Once the pause runs out, ESC is a plain ESC, ESC [ is alt-[ and ESC O is alt-o, while
// a sequence already holding parameters is dropped.
TEST(KeyDecoder, TheTimeoutTellsEscFromASequence) {
  struct PauseCase {
    const char* input;
    std::string expected;
  };
  const PauseCase cases[] = {
      {"\x1b", "\x1b"},
      {"\x1b\x1b", "\x1b\x1b"},
      {"\x1b\x1b\x1b", "\x1b\x1b\x1b"},
      {"\x1b[", key(0x1A)},    // alt-[
      {"\x1bO", named("@o")},  // alt-shift-o
      {"\x1b\x1b[", "\x1b" + key(0x1A)},
      {"\x1b[1;5", ""},  // cut short: dropped, never typed
      {"\x1bO1", ""},
      {"\x1b[[", ""},
      {"12\x1b", "12\x1b"},
      {"", ""},
  };
  for (const PauseCase& c : cases) {
    bool waiting = false;
    decode_complete(c.input, &waiting);
    // Every input with an ESC ends unfinished, so the decoder must be waiting exactly when an ESC
    // is present; the empty and plain cases must hold nothing.
    EXPECT_EQ(waiting, std::string(c.input).find('\x1b') != std::string::npos) << printable(c.input);
    EXPECT_EQ(printable(decode_then_pause(c.input)), printable(c.expected)) << printable(c.input);
  }
}

// The timeout drops ESC [1; without output, so the 5A that would have completed ctrl-up is just
// two typed characters.
TEST(KeyDecoder, AfterATimeoutTheNextBytesStartAfresh) {
  KeyDecoder d;
  std::vector<DecodedKey> out;
  for (char c : std::string("\x1b[1;")) d.feed(static_cast<unsigned char>(c), out);
  d.time_out(out);
  for (char c : std::string("5A")) d.feed(static_cast<unsigned char>(c), out);
  EXPECT_EQ(bytes_of(out), "5A");
}

TEST(KeyDecoder, BracketedPasteIsMarkedAsMeant) {
  KeyDecoder d;
  std::vector<DecodedKey> out;
  for (char c : std::string("x\x1b[200~1\r\n2\x1b[A\x1b[201~y")) d.feed(static_cast<unsigned char>(c), out);
  // The markers yield nothing, and every key between them is flagged pasted: up comes as its 0 and
  // code pair, and the CR LF inside becomes a single CR.
  const std::vector<DecodedKey> expected = {
      {'x', false}, {'1', true}, {'\r', true}, {'2', true}, {0, true}, {0x48, true}, {'y', false},
  };
  EXPECT_EQ(out, expected);
  // The end marker closes the paste, so 'y' is typed again.
  EXPECT_FALSE(d.in_paste());
}

TEST(KeyDecoder, PasteStaysOpenUntilItsEndMarker) {
  KeyDecoder d;
  std::vector<DecodedKey> out;
  for (char c : std::string("\x1b[200~ab")) d.feed(static_cast<unsigned char>(c), out);
  // A pause inside a paste does not end it.
  d.time_out(out);
  EXPECT_TRUE(d.in_paste());
  ASSERT_EQ(out.size(), 2u);
  // The 'b' fed before the pause still counts as pasted.
  EXPECT_TRUE(out[1].pasted);
}

TEST(KeyDecoder, AnEndedPasteLeavesLaterKeysTyped) {
  KeyDecoder d;
  std::vector<DecodedKey> out;
  for (char c : std::string("\x1b[200~a")) d.feed(static_cast<unsigned char>(c), out);
  // end_paste closes the paste without the end marker: bytes fed afterwards are typed, and a
  // trailing ESC after the timeout is a plain 27.
  d.end_paste();
  EXPECT_FALSE(d.in_paste());
  for (char c : std::string("b\x1b")) d.feed(static_cast<unsigned char>(c), out);
  d.time_out(out);
  const std::vector<DecodedKey> expected = {{'a', true}, {'b', false}, {27, false}};
  EXPECT_EQ(out, expected);
}

// Every one of the named macro keys can be typed on an xterm-style terminal:
// the sequences are built from the key's name and decoded back to its code.
TEST(KeyDecoder, EveryNamedKeyIsReachable) {
  // Final bytes for F1 to F4 and parameters for F5 to F12; 16 and 22 are skipped, as in the xterm
  // table.
  const char* const f_keys[] = {"P", "Q", "R", "S", "15", "17", "18", "19", "20", "21", "23", "24"};
  // Name prefix and modifier parameter; 1 means no modifier, giving forms like ESC [1;1P for plain
  // F1.
  const std::pair<const char*, const char*> modifiers[] = {{"", "1"}, {"#", "2"}, {"^", "5"}, {"@", "3"}};
  // '%' marks where the modifier parameter goes: ctrl-home becomes ESC [1;5H.
  const std::pair<const char*, const char*> cursor[] = {
      {"home", "1;%H"}, {"up", "1;%A"},   {"pageup", "5;%~"},   {"left", "1;%D"},   {"right", "1;%C"},
      {"end", "1;%F"},  {"down", "1;%B"}, {"pagedown", "6;%~"}, {"insert", "2;%~"}, {"delete", "3;%~"}};
  std::set<std::string> reached;
  for (int n = 1; n <= 12; ++n) {
    for (auto [prefix, mod] : modifiers) {
      std::string name = std::string(prefix) + "f" + std::to_string(n);
      std::string seq =
          n <= 4 ? "\x1b[1;"s + mod + f_keys[n - 1] : "\x1b["s + f_keys[n - 1] + ";" + mod + "~";
      EXPECT_EQ(decode_complete(seq), named(name.c_str())) << name;
      reached.insert(name);
    }
  }
  for (auto [base, form] : cursor) {
    for (auto [prefix, mod] : modifiers) {
      // Shift on a cursor key decodes to the bare key, so no '#' cursor name exists to reach.
      if (std::string(prefix) == "#") continue;
      std::string seq = "\x1b[" + std::string(form);
      seq.replace(seq.find('%'), 1, mod);
      std::string name = std::string(prefix) + base;
      EXPECT_EQ(decode_complete(seq), named(name.c_str())) << name;
      reached.insert(name);
    }
  }
  // ESC before each of these keys gives its alt name.
  for (char c : std::string("qwertyuiopasdfghjkl;'zxcvbnm,./1234567890-=")) {
    std::string name = "@"s + c;
    EXPECT_EQ(decode_complete("\x1b"s + c), named(name.c_str())) << name;
    reached.insert(name);
  }
  // The lists above cover the whole name table.
  std::set<std::string> all_names;
  // Codes with no name give an empty string and are left out. The set comparison fails on any
  // named code not reached above, and on any reached name missing from the table.
  for (int code = 1; code < 256; ++code)
    if (std::string n = KeyCodeToName(static_cast<KeyCode>(code)); !n.empty()) all_names.insert(n);
  EXPECT_EQ(reached, all_names);
}

}  // namespace
