#pragma once
// The text of a session file: what --session keeps between runs. The first
// line names the format and its version; then one setting per line, by name;
// then the stack entries and memory registers that are not zero, each value
// as the 16 hexadecimal digits of its bits, so that it reads back bit for bit
// (NaN, infinities and -0 included):
//
//   pelmora session 1
//   stack_size 10
//   ...
//   macro_file /home/ann/filters.mac
//   stack 0 3ff8000000000000 c000000000000000
//   memory 7 7ff8000000000000 8000000000000000

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc_values.h"
#include "core/display_settings.h"
#include "core/macro_speed.h"

struct SessionRecord {
  CalcValues values;
  DisplaySettings settings;
  MacroSpeed macro_speed;
  std::string macro_file;  // empty when no macro file is named
};

std::string format_session(const SessionRecord& session);

// The same text handed to put piece by piece, in a small fixed amount of
// memory; false as soon as put gives false.
using SessionTextSink = std::function<bool(std::string_view)>;
bool write_session_text(const SessionRecord& session, const SessionTextSink& put);

// True when the bytes may be the beginning of what format_session writes:
// none at all, part of its first line, or that whole line and more.
bool begins_like_a_session(std::string_view text);

// The session the text holds, or nothing when it is not a whole session of
// this version: any line that cannot be read, a size out of range, a setting
// missing or given twice, an entry outside its array, a last line without its
// end. Lines may end in CR LF, and blank lines at the end are passed over.
std::optional<SessionRecord> parse_session(std::string_view text);
