#include "files/stack_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/tell_user.h"
#include "display/size_refusal_text.h"
#include "files/file_helpers.h"
#include "files/line_reader.h"
#include "files/stack_file_format.h"
#include "files/stack_file_reader.h"

namespace {

// The file messages share one shape: the name as typed, what is wrong with the
// file, and a request to hit a key.
void show_file_message(std::string_view name, std::string_view problem) {
  tell_and_wait({"\n\n", name, problem, "\n\n", kHitAnyKey, "\n"});
}

bool array_sizes_fit(ArraySizes sizes) {
  return sizes.stack_entries >= 1 && sizes.stack_entries <= kMaxEntries && sizes.memory_registers >= 1 &&
         sizes.memory_registers <= kMaxEntries;
}

void show_sizes_unavailable(std::string_view name, ArraySizes sizes) {
  Screen& s = screen();
  // The "   ccc" or "   mmm" line stands on a line of its own, also after the
  // entry that typed the command.
  if (s.column() != 1) s.write("\n");
  if (std::optional<SizeRefusal> refusal = array_size_refusal(sizes.stack_entries, sizes.memory_registers))
    write_size_refusal(*refusal);
  tell_and_wait({"Cannot allocate enough memory for stack and memory from file ", name,
                 "\nFile is not loaded.  ", kHitAnyKey, " "});
  s.write("\n");
}

// Says why the name gives no file to read.
StackFileLoad report_refusal(std::string_view name, ReadRefusal refusal) {
  if (refusal == ReadRefusal::kFolder) {
    show_file_message(name, " is a folder");
    return StackFileLoad::kNotStackFile;
  }
  if (refusal == ReadRefusal::kNotRegular) {
    show_file_message(name, " is not a stack and memory file");
    return StackFileLoad::kNotStackFile;
  }
  show_file_message(name, " does not exist");
  return StackFileLoad::kMissing;
}

}  // namespace

void save_stack_memory_file(const CalcValues& values, std::string_view name) {
  show_screen_now();
  std::string text = format_stack_memory_file(values);
  WriteOutcome outcome = write_file_outcome(skip_leading_blanks(name), text);
  if (outcome == WriteOutcome::kNotWritten) show_file_message(name, " cannot be written");
  if (outcome == WriteOutcome::kDamaged) show_file_message(name, " cannot be written and is damaged");
}

StackFileLoad load_stack_memory_file_outcome(CalcValues& values, std::string_view name) {
  show_screen_now();
  ReadableFile opened = open_regular_file(skip_leading_blanks(name));
  if (!opened.file) return report_refusal(name, opened.refusal);
  FilePtr file = std::move(opened.file);
  std::optional<ArraySizes> sizes;
  StackFileRecords records;
  {
    LineReader lines(file.get());
    sizes = read_stack_file_header(lines);
    if (sizes) records = read_stack_file_records(lines, *sizes);
  }
  file.reset();  // closed before any message waits for a key

  if (!sizes) {
    show_file_message(name, " is not a stack and memory file");
    return StackFileLoad::kNotStackFile;
  }
  // Checked before anything is released, so a bad file never costs the
  // calculator the arrays it has.
  if (!array_sizes_fit(*sizes)) {
    show_sizes_unavailable(name, *sizes);
    return StackFileLoad::kSizesUnavailable;
  }
  values = values_of_records(std::move(records));
  return StackFileLoad::kLoaded;
}

bool load_stack_memory_file(CalcValues& values, std::string_view name) {
  return load_stack_memory_file_outcome(values, name) == StackFileLoad::kLoaded;
}
