#pragma once
// The entries of a macro file's text: where each one starts and ends, its key
// word and its body.
//
// An entry starts at a character from '!' to 0x7F that stands in column 1
// right after a blank line (two line feeds in a row), or at the first
// character of the text, or at the second when the first is no such
// character. It runs to the next blank line or the end of the text. Its first
// word, looked for in its first 29 characters, is the key name; the rest is
// the body. Text that starts no entry is passed over up to the next blank line.

#include <string>

#include "macros/chunk_buffer.h"
#include "macros/macro_table.h"

// Key words are looked for within this many characters of an entry.
inline constexpr int kKeyWindow = 29;

// The first entry start at or after from, or -1.
int FindEntryStart(const ChunkBuffer& text, int length, int from);
// The end of the entry that starts at start: the index of the second line feed
// of the first blank line after it, or length.
int FindEntryEnd(const ChunkBuffer& text, int length, int start);
// The key word of the entry from start to end.
std::string EntryKeyWord(const ChunkBuffer& text, int start, int end);

struct ParsedEntries {
  int count = 0;
  // Memory for a body ran out; loading stopped at that entry.
  bool out_of_memory = false;
};

// Fills the table's slots from its text (text_length characters), at most 128
// of them, and sets count. Loading stops at the first entry whose body comes
// out empty, and at a body that cannot be stored.
ParsedEntries ParseMacroEntries(MacroTable& table);
