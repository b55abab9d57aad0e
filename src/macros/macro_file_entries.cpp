/*
 * Scans the file text in table.text for entry starts and ends and takes each entry's key word.
 * NormaliseBody turns the rest of the entry into a macro body, stored in the next slot.
 * ParseMacroEntries runs this loop and sets table.count once at the end.
 */
#include "macros/macro_file_entries.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "macros/key_names.h"
#include "macros/normalise_body.h"

namespace {

bool can_start_entry(unsigned char c) { return c >= 0x21 && c <= 0x7F; }

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool follows_blank_line(const ChunkBuffer& text, int i) {
  // This holds when two line feeds stand right before i, so i is in column 1 after a blank line.
  return i >= 2 && text.CharAt(i - 1) == '\n' && text.CharAt(i - 2) == '\n';
}

// A file may begin with one stray character (a blank, a line end) before its
// first key.
bool is_file_start(const ChunkBuffer& text, int i) {
  // Example: in "\nf1 ..." the key at index 1 is taken. After a printable first character, index 1
  // is not taken, because that character already starts an entry.
  return i == 0 || (i == 1 && !can_start_entry(text.CharAt(0)));
}

std::unique_ptr<TMacro> new_macro() {
  try {
    return std::make_unique<TMacro>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

int FindEntryStart(const ChunkBuffer& text, int length, int from) {
  for (int i = std::max(from, 0); i < length; ++i) {
    if (can_start_entry(text.CharAt(i)) && (is_file_start(text, i) || follows_blank_line(text, i))) return i;
  }
  return -1;
}

int FindEntryEnd(const ChunkBuffer& text, int length, int start) {
  for (int j = std::max(start, 0); j + 1 < length; ++j) {
    if (text.CharAt(j) == '\n' && text.CharAt(j + 1) == '\n') return j + 1;
  }
  return length;
}

std::string EntryKeyWord(const ChunkBuffer& text, int start, int end) {
  char window[kKeyWindow];
  // At most 29 characters are copied, and CopyOut stops at a 0 (a character that found no room in
  // the buffer), so a longer key word is cut short.
  const int copied = text.CopyOut(start, std::clamp(end - start, 0, kKeyWindow), window);
  std::string word;
  for (int i = 0; i < copied && !is_white_space(window[i]); ++i) word.push_back(window[i]);
  return word;
}

ParsedEntries ParseMacroEntries(MacroTable& table) {
  table.count = 0;
  if (!table.text) return {};
  const ChunkBuffer& text = *table.text;
  const int length = table.text_length;
  int scan = 0;
  int slot = 0;
  bool out_of_memory = false;
  while (slot < MacroTable::kMaxMacros) {
    const int start = FindEntryStart(text, length, scan);
    if (start < 0) break;
    const int end = FindEntryEnd(text, length, start);
    const std::string word = EntryKeyWord(text, start, end);
    // The next search starts just past the key word, not at end. The body is still skipped,
    // because only a character at the start or after a blank line qualifies.
    scan = start + static_cast<int>(word.size());

    std::unique_ptr<TMacro> macro = new_macro();
    // A failed allocation ends loading without setting out_of_memory.
    if (!macro) break;
    const std::optional<int> stored = NormaliseBody(*macro, text, scan, end);
    out_of_memory = !stored;
    // An empty body and a body that could not be stored both end the loop; only the second sets
    // out_of_memory.
    if (stored.value_or(0) == 0) break;
    const auto i = static_cast<std::size_t>(slot++);
    // A word that names no key is stored as code 0, and the entry still takes a slot.
    table.keys[i] = KeyNameToCode(word);
    table.macros[i] = std::move(macro);
  }
  table.count = slot;
  return {slot, out_of_memory};
}
