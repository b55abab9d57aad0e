#include "amort/loan_files.h"

#include <cstdio>
#include <memory>

#include "amort/amort_keys.h"
#include "amort/amortization_table.h"
#include "amort/loan_data_file.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"
#include "files/atomic_file_writer.h"
#include "files/file_helpers.h"

namespace {

// A data file is eight short lines; reading stops here so that a huge file or
// a device that never ends cannot stall the program.
constexpr std::size_t kMostDataFileBytes = std::size_t{64} * 1024;

void report_file_problem(std::string_view name, std::string_view problem) {
  tell_and_wait({name, problem, "\n   ", kHitAnyKey});
}

// A typed file name, or nothing when it is too long (reported). The console
// line input does not echo Enter; the cursor moves on as if it did.
std::optional<std::string> read_file_name() {
  std::string name = read_amort_word();
  screen().put('\n');
  if (name.size() <= kLongestFileName) return name;
  report_file_problem("", "File name too long (at most 49 characters)");
  return std::nullopt;
}

void report_not_written(const std::string& name, bool damaged) {
  report_file_problem(name, damaged ? " could not be written and is damaged" : " could not be written");
}

bool write_or_report(const std::string& name, std::string_view content) {
  WriteOutcome outcome = write_file_outcome(name, content);
  if (outcome == WriteOutcome::kWritten) return true;
  report_not_written(name, outcome == WriteOutcome::kDamaged);
  return false;
}

// The table goes to the file line by line as it is computed, so that its
// length costs no memory.
bool write_table_or_report(const std::string& name, const Loan& loan) {
  AtomicFileWriter writer;
  bool written =
      writer.open(name) &&
      put_amortization_lines(loan, [&writer](std::string_view line) { return writer.write(line); }) &&
      writer.commit();
  if (written) return true;
  writer.abort();
  report_not_written(name, writer.damaged());
  return false;
}

// What is wrong with a name that gives no data file to read.
std::string_view refusal_problem(ReadRefusal refusal) {
  if (refusal == ReadRefusal::kFolder) return " is a folder";
  if (refusal == ReadRefusal::kNotRegular) return " could not be read";
  return " does not exist";
}

// The file's first kMostDataFileBytes bytes, or nothing when reading failed.
std::optional<std::string> read_start_of_file(const std::string& name) {
  FilePtr file = open_for_reading(name);
  if (!file) return std::nullopt;
  std::string text(kMostDataFileBytes, '\0');
  std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) return std::nullopt;
  text.resize(got);
  return text;
}

}  // namespace

std::optional<std::string> ask_output_file(std::string_view prompt) {
  screen().write(prompt);
  std::optional<std::string> name = read_file_name();
  if (name && file_exists(*name)) {
    screen().write(*name);
    screen().write(" exists.  Overwrite it? (y,N) ");
    int answer = read_answer_key();
    if (answer != 'Y') return std::nullopt;
  }
  return name;
}

bool write_amortization_table(const Loan& loan) {
  std::optional<std::string> name =
      ask_output_file("\nEnter the file in which to save the amortization table: ");
  if (!name) return false;
  if (amortization_line_count(loan) > kMostTableLines) {
    report_file_problem(*name, " not written: over a million lines");
    return false;
  }
  screen().write("\nWriting amortization table, please wait..\n");
  show_screen_now();
  return write_table_or_report(*name, loan);
}

bool write_loan_data(const Loan& loan) {
  std::optional<std::string> name =
      ask_output_file("\nEnter the file in which to save the amortization data: ");
  if (!name) return false;
  return write_or_report(*name, loan_data_text(loan));
}

bool read_loan_data(Loan& loan) {
  screen().write("\nEnter the file from which to read the amortization data ");
  std::optional<std::string> name = read_file_name();
  if (!name) return false;
  if (ReadRefusal refusal = read_refusal(*name); refusal != ReadRefusal::kNone) {
    report_file_problem(*name, refusal_problem(refusal));
    return false;
  }
  std::optional<std::string> text = read_start_of_file(*name);
  if (!text) {
    report_file_problem(*name, " could not be read");
    return false;
  }
  read_loan_figures(*text, loan);
  return true;
}
