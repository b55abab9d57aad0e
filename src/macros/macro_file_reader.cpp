#include "macros/macro_file_reader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/tell_user.h"
#include "files/file_helpers.h"
#include "macros/call_check_report.h"
#include "macros/macro_file_entries.h"
#include "macros/normalise_body.h"

namespace {

// Streams the file into text, a CR LF counting as one line feed, and gives the
// number of characters, or kMaxMacroFileText + 1 when the file holds more.
// Reading stops as soon as the text is known to be too long, so a huge file
// costs no more than a short one. Characters that find no room in text still
// count; they read back as 0. Nothing when the file cannot be read.
std::optional<int> read_text(std::FILE* file, ChunkBuffer& text) {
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
  while (!too_long && (c = std::getc(file)) != EOF) {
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
  if (too_long) return kMaxMacroFileText + 1;
  if (std::ferror(file)) return std::nullopt;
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

// A file that cannot be read at all leaves no macros and no file name.
MacroFileLoad load_nothing(MacroTable& table) {
  table.ClearMacros();
  release_text(table);
  table.count = 0;
  table.file_name.clear();
  table.current = -1;
  return MacroFileLoad::kNothing;
}

// A file that is refused leaves the macros as they were.
MacroFileLoad refuse(std::string_view file_name, std::string_view problem) {
  tell_and_wait({"\n", file_name, problem, "  ", kHitAnyKey}, KeysAhead::kKeep);
  return MacroFileLoad::kRefused;
}

}  // namespace

std::string_view MacroFileRefusalText(ReadRefusal refusal) {
  switch (refusal) {
    case ReadRefusal::kNone: return "";
    case ReadRefusal::kMissing: return " does not exist.";
    case ReadRefusal::kFolder: return " is a folder.";
    case ReadRefusal::kNotRegular: return " is not a macro file.";
  }
  return "";
}

MacroFileLoad LoadMacroFileOutcome(MacroTable& table, std::string_view file_name) {
  show_screen_now();
  ReadableFile opened = open_regular_file(file_name);
  if (opened.refusal == ReadRefusal::kFolder || opened.refusal == ReadRefusal::kNotRegular)
    return refuse(file_name, MacroFileRefusalText(opened.refusal));
  if (!opened.file) return load_nothing(table);

  std::unique_ptr<ChunkBuffer> text = new_file_buffer();
  std::optional<int> length;
  if (text) length = read_text(opened.file.get(), *text);
  opened.file.reset();
  if (length && *length > kMaxMacroFileText)
    return refuse(file_name, " is over " + std::to_string(kMaxMacroFileText) + " characters: not loaded.");
  if (!length) return load_nothing(table);

  table.ClearMacros();
  release_text(table);
  table.text = std::move(text);
  table.text_length = *length;
  if (ParseMacroEntries(table).out_of_memory) screen().write(kNoMemoryForMacro);
  release_text(table);
  table.SetFileName(file_name);
  CheckCircular(table);
  return MacroFileLoad::kLoaded;
}

int LoadMacroFile(MacroTable& table, std::string_view file_name) {
  return LoadMacroFileOutcome(table, file_name) == MacroFileLoad::kLoaded ? table.count : 0;
}
