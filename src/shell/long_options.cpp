#include "shell/long_options.h"

#include <unistd.h>
#include <algorithm>
#include <vector>

#include "app/command_table.h"
#include "console/write_all.h"
#include "shell/options_list.h"

namespace {

// "  name" and its note from the 16th column on, each further line of the
// note under the first; a name too long for its column has the note begin on
// the next line.
void append_entry(std::string& text, std::string_view name, std::string_view note) {
  constexpr std::size_t kNoteColumn = 15;
  text += "  ";
  text += name;
  const std::size_t used = 2 + name.size();
  if (used < kNoteColumn) {
    text.append(kNoteColumn - used, ' ');
  } else {
    text += '\n';
    text.append(kNoteColumn, ' ');
  }
  for (std::size_t end = note.find('\n'); end != std::string_view::npos; end = note.find('\n')) {
    text += note.substr(0, end + 1);
    text.append(kNoteColumn, ' ');
    note.remove_prefix(end + 1);
  }
  text += note;
  text += '\n';
}

std::vector<const Command*> additions_in_place_order() {
  std::vector<const Command*> additions;
  for (const Command& c : command_table())
    if (c.kept_off_help_pages) additions.push_back(&c);
  std::sort(additions.begin(), additions.end(),
            [](const Command* a, const Command* b) { return a->addition.place < b->addition.place; });
  return additions;
}

}  // namespace

std::string help_text(std::string_view program_path) {
  std::string text = usage_text(program_path);
  text += "\nBeyond the commands the help describes (man pelmora tells more):\n";
  for (const Command* c : additions_in_place_order()) append_entry(text, c->word, c->addition.text);
  text += "\nLong options:\n";
  append_entry(text, "--session[=FILE]",
               "keep the values and settings from run to run, in FILE or\n"
               "$XDG_STATE_HOME/pelmora/session (~/.local/state/pelmora/session\n"
               "when XDG_STATE_HOME is unset); --session= alone is refused");
  append_entry(text, "--help", "this text");
  append_entry(text, "--version", "the version");
  return text;
}

std::string_view version_text() { return "pelmora " PELMORA_VERSION "\n"; }

int refuse_unknown_option(std::string_view option, std::string_view program_path) {
  constexpr int kUsageError = 2;
  std::string text;
  if (option == "--session=") {
    // Most often a name left empty by a script ("--session=$FILE"): the
    // session of the default place is not the one it meant.
    text = "--session= names no file; --session alone keeps the session in its default place\n";
  } else {
    text = "unknown option ";
    text += option;
    text += '\n';
    text += usage_text(program_path);
  }
  write_all(STDERR_FILENO, text);
  return kUsageError;
}
