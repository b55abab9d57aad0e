// The session reader on any bytes: it never crashes or hangs, and what it
// reads is a whole session that writes back to text it reads the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/session_format.h"

namespace {

void require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<SessionRecord> session = parse_session(text);
  if (!session) return 0;
  const CalcValues& v = session->values;
  require(v.stack_size() >= 1 && v.stack_size() <= kMaxEntries && v.memory_size() >= 1 &&
          v.memory_size() <= kMaxEntries);
  require(v.stack.size() == static_cast<std::size_t>(v.stack_size()));
  require(v.memory.size() == static_cast<std::size_t>(v.memory_size()));
  require(session->settings.precision >= 1 && session->settings.precision <= 13);
  const std::string written = format_session(*session);
  const std::optional<SessionRecord> again = parse_session(written);
  require(again.has_value());
  require(format_session(*again) == written);
  return 0;
}
