#include "macros/macro_file_reader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "files/file_helpers.h"
#include "macros/call_check.h"
#include "macros/macro_file_entries.h"

namespace {

// Streams the file into text, a CR LF counting as one line feed, and gives the
// number of characters; nothing when the file cannot be read or holds more
// than kMaxMacroFileText characters. Reading stops as soon as the text is
// known to be too long, so a huge file costs no more than a short one.
// Characters that find no room in text still count; they read back as 0.
std::optional<int> read_text(std::string_view name, ChunkBuffer& text) {
  FilePtr file = open_for_reading(name);
  if (!file) return std::nullopt;
  int length = 0;
  bool too_long = false;
  auto put = [&](int c) {
    if (length == kMaxMacroFileText) {
      too_long = true;
      return;
    }
    text.Append(static_cast<char>(c));
    ++length;
  };
  bool pending_cr = false;
  int c;
  while (!too_long && (c = std::getc(file.get())) != EOF) {
    if (pending_cr) {
      pending_cr = false;
      if (c == '\n') {
        put('\n');
        continue;
      }
      put('\r');
    }
    if (c == '\r')
      pending_cr = true;
    else
      put(c);
  }
  if (pending_cr) put('\r');
  if (too_long || std::ferror(file.get())) return std::nullopt;
  return length;
}

std::unique_ptr<ChunkBuffer> new_file_buffer() {
  try {
    auto text = std::make_unique<ChunkBuffer>(ChunkBuffer::kFileCapacity);
    if (text->capacity() == 0) return nullptr;
    return text;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void release_text(MacroTable& table) {
  table.text.reset();
  table.text_length = 0;
}

}  // namespace

int LoadMacroFile(MacroTable& table, std::string_view file_name) {
  table.ClearMacros();
  release_text(table);

  std::unique_ptr<ChunkBuffer> text = new_file_buffer();
  std::optional<int> length;
  if (text) length = read_text(file_name, *text);
  if (!length) {
    table.count = 0;
    table.file_name.clear();
    table.current = -1;
    return 0;
  }

  table.text = std::move(text);
  table.text_length = *length;
  ParseMacroEntries(table);
  release_text(table);
  table.SetFileName(file_name);
  CheckCircular(table);
  return table.count;
}
