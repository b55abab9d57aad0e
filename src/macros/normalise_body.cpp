/*
 * Builds a stored body in two passes over the same range. The first pass only counts the kept
 * characters. The second copies them into a string that was reserved to that count, so a failed
 * allocation returns before the macro is touched.
 */
#include "macros/normalise_body.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

bool printable(unsigned char c) { return c >= 0x21 && c <= 0x7E; }

// Walks the range with the comment state and hands every kept character, in
// its stored form, to keep.
template <typename Keep>
void for_each_kept(const ChunkBuffer& source, int start, int end, Keep keep) {
  bool in_comment = false;
  for (int i = start; i < end; ++i) {
    unsigned char c = source.CharAt(i);
    if (in_comment) {
      keep(c);
      if (c == '$') in_comment = false;
    } else if (c == '$') {
      keep(c);
      in_comment = true;
    } else if (printable(c)) {
      // Example: "2 ;+$a b$" keeps '2', '\n', '+', '$', 'a', ' ', 'b', '$', a length of 8. The
      // space outside the comment is dropped and the one inside is kept.
      keep(c == ';' ? static_cast<unsigned char>('\n') : c);
    }
  }
}

}  // namespace

std::optional<int> NormaliseBody(TMacro& macro, const ChunkBuffer& source, int start, int end) {
  // After clamping, an inverted range such as start ≥ end reads nothing and yields length 0.
  start = std::max(start, 0);
  end = std::min(end, source.size());

  int length = 0;
  for_each_kept(source, start, end, [&](unsigned char) { ++length; });

  std::string body;
  try {
    body.reserve(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  for_each_kept(source, start, end, [&](unsigned char c) { body.push_back(static_cast<char>(c)); });
  // Text and position change together, and only after the reserve has succeeded.
  macro.text = std::move(body);
  macro.position = 0;
  return length;
}
