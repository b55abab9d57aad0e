/*
 * Builds the text written to a macro file. MacroEntryText writes one key name and body, and
 * MacroFileText joins the entries of slots 0 to count - 1 in order. A null slot gives an entry
 * with an empty body.
 */
#include "macros/macro_file_text.h"

namespace {

bool breaks_readable_line(char c) {
  switch (c) {
    case '$':
    case '*':
    case '+':
    case '/':
    case '?':
    case '_':
    case '}':
    case '\n':  // written as ';'
      return true;
    default: return false;
  }
}

}  // namespace

std::string MacroEntryText(KeyCode key, std::string_view body, MacroFileForm form) {
  const std::string name = KeyCodeToName(key);
  // The indent holds the line feed itself and then name size + 1 blanks. After "f1" it is '\n' and
  // three blanks, which puts continuation lines under the first body character.
  std::string indent(name.size() + 2, ' ');
  indent.front() = '\n';
  std::string out = name + " ";
  bool in_comment = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    out += c == '\n' ? ';' : c;
    // The toggle comes before the break test, so a closing '$' breaks the line and an opening one
    // does not.
    if (c == '$') in_comment = !in_comment;
    const bool last = i + 1 == body.size();
    if (form == MacroFileForm::readable && !in_comment && !last && breaks_readable_line(c)) out += indent;
  }
  out += "\n\n";
  return out;
}

std::string MacroFileText(const MacroTable& table, MacroFileForm form) {
  std::string out;
  for (int i = 0; i < table.count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const TMacro* macro = table.macros[slot].get();
    out += MacroEntryText(table.keys[slot], macro ? std::string_view(macro->text) : std::string_view(), form);
  }
  return out;
}
