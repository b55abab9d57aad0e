// Any bytes from a terminal: the decoder never crashes or hangs, gives a
// well-formed stream of PC key bytes, holds nothing once the escape timeout
// has run out, and decodes the next key correctly whatever came before.
//
// Input: the first byte chooses whether 0xFF in the rest stands for "the
// escape timeout ran out here" (odd) or is an ordinary byte (even).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/key_decoder.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Every 0 byte is followed by the code of its extended key.
void check_well_formed(const std::vector<DecodedKey>& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].byte != 0) continue;
    check(i + 1 < out.size() && out[i + 1].byte != 0);
    ++i;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool marks_timeouts = (data[0] & 1) != 0;
  KeyDecoder decoder;
  std::vector<DecodedKey> out;
  for (std::size_t i = 1; i < size; ++i) {
    if (marks_timeouts && data[i] == 0xFF)
      decoder.time_out(out);
    else
      decoder.feed(data[i], out);
  }
  decoder.time_out(out);
  check(!decoder.awaiting_more());
  check(out.size() <= size);  // no byte turns into more than it was
  check_well_formed(out);

  // Nothing is left over from the input: the next key comes out whole.
  std::size_t before = out.size();
  for (std::uint8_t b : {0x1B, 0x5B, 0x41, 0x7A}) decoder.feed(b, out);  // ESC [ A z
  check(!decoder.awaiting_more());
  check(out.size() == before + 3);
  check(out[before].byte == 0 && out[before + 1].byte == 0x48 && out[before + 2].byte == 'z');
  return 0;
}
