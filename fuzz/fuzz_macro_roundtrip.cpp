// Macros written to a file and read again come back with the same keys and
// bodies in the same order, in both forms, save for what the file format
// cannot hold:
// - a line end inside a comment is written as ';' and comes back as ';';
// - a comment still open at the end of a body takes the line end after it
//   (a carriage return right before that line end turns into it);
// - a macro whose key has no name is passed over; as the first one it may
//   mistake its body for a key, so then only safety is checked;
// - an empty body ends the load;
// - a file longer than the reader's limit loads nothing.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keyboard.h"
#include "fuzz_support.h"
#include "macros/chunk_buffer.h"
#include "macros/key_names.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_text.h"
#include "macros/macro_table.h"
#include "macros/normalise_body.h"

namespace {

void check(bool ok) {
  if (!ok) abort();
}

std::vector<KeyCode> named_codes() {
  std::vector<KeyCode> codes;
  for (int c = 1; c < 256; ++c)
    if (!KeyCodeToName(static_cast<KeyCode>(c)).empty()) codes.push_back(static_cast<KeyCode>(c));
  return codes;
}

struct Slot {
  KeyCode key;
  std::string body;
};

// Input: one byte for the form, then records of a key byte, a length byte and
// that many bytes of macro source. A key byte from 0xF0 up stands for a key
// without a name.
std::vector<Slot> slots_from(const uint8_t* data, size_t size, std::size_t& at) {
  static const std::vector<KeyCode> named = named_codes();
  std::vector<Slot> slots;
  while (at + 2 <= size && slots.size() < MacroTable::kMaxMacros) {
    const uint8_t key = data[at];
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    at += 2;
    ChunkBuffer source(ChunkBuffer::kFileCapacity);
    for (std::size_t i = 0; i < length; ++i) source.Append(static_cast<char>(data[at + i]));
    at += length;
    TMacro macro;
    NormaliseBody(macro, source, 0, source.size());
    slots.push_back(
        {key >= 0xF0 ? static_cast<KeyCode>(key == 0xF0 ? 0 : 0x0E) : named[key % named.size()], macro.text});
  }
  return slots;
}

std::string as_read_back(const std::string& body) {
  std::string out;
  bool in_comment = false;
  for (char c : body) {
    out += in_comment && c == '\n' ? ';' : c;
    if (c == '$') in_comment = !in_comment;
  }
  if (in_comment) {
    if (!out.empty() && out.back() == '\r')
      out.back() = '\n';
    else
      out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enter_scratch_folder();
  use_keyboard(std::make_unique<fuzz_support::AnyKey>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const MacroFileForm form = data[0] & 1 ? MacroFileForm::readable : MacroFileForm::compact;
  std::size_t at = 1;
  const std::vector<Slot> slots = slots_from(data, size, at);

  MacroTable written;
  for (const Slot& s : slots) {
    const auto i = static_cast<std::size_t>(written.count++);
    written.macros[i] = std::make_unique<TMacro>();
    written.macros[i]->text = s.body;
    written.keys[i] = s.key;
  }
  const std::string text = MacroFileText(written, form);
  std::FILE* f = std::fopen("trip.mac", "wb");
  if (f == nullptr) abort();
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) abort();
  std::fclose(f);

  MacroTable back;
  LoadMacroFile(back, "trip.mac");
  check(back.count <= written.count);
  if (!slots.empty() && KeyCodeToName(slots[0].key).empty()) return 0;

  std::vector<Slot> expected;
  if (fuzz_support::text_length_as_read(text) <= static_cast<std::size_t>(kMaxMacroFileText)) {
    for (const Slot& s : slots) {
      if (KeyCodeToName(s.key).empty()) continue;
      if (s.body.empty()) break;
      expected.push_back({s.key, as_read_back(s.body)});
    }
  }
  check(back.count == static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    check(back.keys[i] == expected[i].key);
    check(back.macros[i]->text == expected[i].body);
  }
  return 0;
}
