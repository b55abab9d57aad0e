#include "macros/macro_file_writer.h"

#include <new>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/line_input.h"
#include "console/tell_user.h"
#include "files/file_helpers.h"
#include "macros/edit_line.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_text.h"

namespace {

constexpr std::size_t kMaxTypedName = 63;
// The editor's buffer: the name it gives holds one character less.
constexpr std::size_t kEditedNameBuffer = MacroTable::kMaxFileName + 1;

void report_and_wait(const std::string& text) { tell_and_wait({"\n", text, "  ", kHitAnyKey}); }

bool fits_a_macro_file(const std::string& text) {
  return text.size() <= static_cast<std::size_t>(kMaxMacroFileText);
}

// The text to write, or nothing (said and waited for) when the macros are not
// to be saved. A file the reader would refuse is never written: a readable
// form that is too long is offered in the compact form instead.
std::optional<std::string> file_text(const MacroTable& table, MacroFileForm form) {
  std::string text = MacroFileText(table, form);
  if (fits_a_macro_file(text)) return text;
  if (form == MacroFileForm::readable) text = MacroFileText(table, MacroFileForm::compact);
  if (!fits_a_macro_file(text)) {
    report_and_wait("The macros take over " + std::to_string(kMaxMacroFileText) + " characters: not saved.");
    return std::nullopt;
  }
  screen().write("\nThe readable form takes over " + std::to_string(kMaxMacroFileText) + " characters.");
  screen().write("\nSave in the compact form (Y/n)? ");
  if (read_answer_key() == 'N') {
    report_and_wait("The macros are not saved.");
    return std::nullopt;
  }
  return text;
}

// One answer to "Macro file to save": the edited name when there is a
// default, else a typed word.
std::string ask_file_name(const MacroTable& table) {
  screen().write("\nMacro file to save ");
  std::string answer;
  if (!table.file_name.empty()) {
    screen().write("(" + table.file_name + ") ");
    answer = EditLine(kEditedNameBuffer);
  } else {
    answer = read_console_word(kMaxTypedName);
  }
  screen().write("\n");
  return answer;
}

bool overwrite_confirmed(const std::string& name) {
  screen().write(name + " exists, overwrite it (y/N)? :");
  return read_answer_key() == 'Y';
}

}  // namespace

bool SaveMacroFile(MacroTable& table, std::string_view file_name) {
  screen().write("\nSave in more readable form (Y/n)? ");
  const MacroFileForm form = read_answer_key() == 'N' ? MacroFileForm::compact : MacroFileForm::readable;
  WriteOutcome outcome = WriteOutcome::kNotWritten;
  try {
    std::optional<std::string> text = file_text(table, form);
    if (!text) return false;
    show_screen_now();
    outcome = write_file_outcome(file_name, *text);
  } catch (const std::bad_alloc&) {
    outcome = WriteOutcome::kNotWritten;
  }
  if (outcome == WriteOutcome::kDamaged) {
    report_and_wait("Cannot write " + std::string(file_name) + "; the file is damaged.");
    return false;
  }
  if (outcome != WriteOutcome::kWritten) {
    report_and_wait("Cannot write " + std::string(file_name) + ".");
    return false;
  }
  table.SetFileName(file_name);
  table.saved = true;
  return true;
}

void AskSaveMacroFile(MacroTable& table) {
  std::string name;
  for (;;) {
    const std::string answer = ask_file_name(table);
    if (answer.empty()) {
      name = table.file_name;
      break;
    }
    if (!file_exists(answer) || overwrite_confirmed(answer)) {
      name = answer;
      break;
    }
  }
  // Only possible without a default name: nothing to write to.
  if (name.empty()) {
    report_and_wait("No file name, the macros are not saved.");
    return;
  }
  SaveMacroFile(table, name);
}

void ConfirmQuitMacros(MacroTable& table) {
  while (!table.saved) {
    if (!table.file_name.empty())
      screen().write("\nThe Macro File \"" + table.file_name +
                     "\" has changed. \nDo you want to save it? (Y/n)");
    else
      screen().write("\nThe macros have not been saved.\nDo you want to save them? (Y/n)");
    if (read_answer_key() == 'N') break;
    AskSaveMacroFile(table);
  }
  table.Release();
}
