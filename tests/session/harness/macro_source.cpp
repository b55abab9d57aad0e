/*
 * Builds macros straight from source text: add_macro copies the text into a chunk buffer,
 * normalises it into a new macro and files it in the next slot with its key code, and body_of
 * looks that key up and returns the stored text.
 */
#include "macro_source.h"

#include <memory>

#include "macros/chunk_buffer.h"
#include "macros/normalise_body.h"

int add_macro(MacroTable& table, std::string_view key_name, std::string_view source) {
  ChunkBuffer text(ChunkBuffer::kFileCapacity);
  text.AppendText(source);
  auto macro = std::make_unique<TMacro>();
  // An empty result, or no result at all through value_or(0), is dropped before a slot is taken,
  // so count grows only for kept macros.
  if (NormaliseBody(*macro, text, 0, text.size()).value_or(0) == 0) return -1;
  const int slot = table.count++;
  table.macros[static_cast<std::size_t>(slot)] = std::move(macro);
  table.keys[static_cast<std::size_t>(slot)] = KeyNameToCode(key_name);
  return slot;
}

std::string body_of(const MacroTable& table, std::string_view key_name) {
  const int slot = table.FindMacro(KeyNameToCode(key_name));
  if (slot < 0) return "<none>";
  return table.macros[static_cast<std::size_t>(slot)]->text;
}
